/*
 * Gives what SDL hands out as raw pointers an owner that frees it with SDL's matching call, and
 * turns SDL's failures into the engine's Error.
 */
#pragma once

#include "engine/Error.hpp"

#include <SDL.h>

#include <memory>
#include <string>

namespace kipzo::sdl {

template <auto destroy>
struct Deleter {
    template <class T>
    void operator()(T* object) const {
        destroy(object);
    }
};

template <class T, auto destroy>
using Handle = std::unique_ptr<T, Deleter<destroy>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using GpuTexture = Handle<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] inline void fail(const std::string& what) {
    throw Error(what + ": " + SDL_GetError());
}

/// Passes on what SDL has made, or throws with SDL's reason.
template <class T>
T* check(T* object, const std::string& what) {
    if (!object)
        fail(what);
    return object;
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    // A failed start does not throw; isUp() tells of it. Only a start that succeeded is paired
    // with a quit, since SDL counts both.
    explicit Subsystem(Uint32 flag) : flag_(flag), isUp_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    ~Subsystem() {
        if (isUp_)
            SDL_QuitSubSystem(flag_);
    }

    bool isUp() const { return isUp_; }

private:
    Uint32 flag_;
    bool isUp_;
};

} // namespace kipzo::sdl
