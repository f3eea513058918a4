/*
 * Opens a library on construction and looks up its functions by name, turning either failure into
 * an Error, which openTable answers with null.
 */
#include "engine/SharedLibrary.hpp"

#include "engine/Error.hpp"

#include <dlfcn.h>

#include <cstdlib>

namespace kipzo {

namespace {

std::string pathOf(const std::string& file) {
    const char* const folder = std::getenv(SharedLibrary::folderVariable);
    return folder && *folder ? std::string(folder) + "/" + file : file;
}

} // namespace

// file_ is declared before handle_, so the path is ready when dlopen reads it.
SharedLibrary::SharedLibrary(const std::string& file)
    : file_(pathOf(file)), handle_(dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
    if (!handle_)
        throw Error("Cannot open " + file + ": " + dlerror());
}

void* SharedLibrary::symbol(const char* name) const {
    void* const found = dlsym(handle_, name);
    if (!found)
        throw Error(file_ + " has no " + name);
    return found;
}

} // namespace kipzo
