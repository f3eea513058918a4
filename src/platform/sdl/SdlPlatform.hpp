#pragma once

#include "engine/Engine.hpp"
#include "platform/sdl/FramePacer.hpp"

namespace kipzo {

/// The real thing: a window, sound, the player's files, and the loop that steps an engine 60 times a second.
class SdlPlatform {
public:
    /// The title also names the documents directory. Throws when there are no resources or no display.
    SdlPlatform(const char* title, Size windowSize);
    ~SdlPlatform();

    PlatformInterfaces interfaces();

    /// Until the window is closed or the game asks to exit.
    void run(Engine& engine);

    /// On stderr, and in a box if there is a display.
    static void reportFatalError(const char* title, const char* message);

private:
    struct Parts;
    void handleEvents(Engine& engine);
    /// Between the window and a borderless one that covers its display; kept for the next start.
    void setFullScreen(bool isFullScreen);
    void setSuspended(Engine& engine, bool isSuspended);
    void stepDueFrames(Engine& engine);

    std::unique_ptr<Parts> parts_;
    bool isSuspended_ = false;
    bool isShowingAlert_ = false;
    FramePacer pacer_;
};

} // namespace kipzo
