#include "engine/SharedLibrary.hpp"

#include "engine/Error.hpp"

#include <dlfcn.h>

namespace kipzo {

SharedLibrary::SharedLibrary(const std::string& file)
    : file_(file), handle_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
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
