#pragma once

#include "engine/Error.hpp"

#include <memory>
#include <string>

namespace kipzo {

/// A library of the system that is opened when a feature first needs it rather than when the game starts,
/// so that a game that never uses the feature never maps its pages: the networking and the keyring, with
/// what they pull in, are some 6 MB of resident memory.
///
/// It stays loaded once it has been opened, since those libraries register handlers that run at exit.
///
/// The libraries are looked for where the system keeps them, or only in the folder that the environment's
/// KIPZO_LIBRARY_DIR names, in which a test plays a system without them.
class SharedLibrary {
public:
    static constexpr const char* folderVariable = "KIPZO_LIBRARY_DIR";

    /// Throws an Error where the library cannot be opened.
    explicit SharedLibrary(const std::string& file);

    /// The function of that name, of the type of its declaration: `find<decltype(curl_easy_init)>(...)`.
    /// Throws an Error where the library has none.
    template <class Function>
    Function* find(const char* name) const {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    void* symbol(const char* name) const;

    std::string file_;
    void* handle_;
};

/// A table of a library's functions: a struct whose first member is its `SharedLibrary library`, followed by
/// one `KIPZO_FUNCTION(prefix_, name)` for each function `prefix_name` it calls, as `table.name(...)`. Null
/// where the system lacks the library or one of the functions.
template <class Table>
std::unique_ptr<const Table> openTable() {
    try {
        return std::make_unique<const Table>();
    } catch (const Error&) {
        return nullptr;
    }
}

#define KIPZO_FUNCTION(prefix, name)                                                                         \
    decltype(&::prefix##name) name = library.find<decltype(::prefix##name)>(#prefix #name)

} // namespace kipzo
