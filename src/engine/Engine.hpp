#pragma once

#include "engine/Audio.hpp"
#include "engine/Files.hpp"
#include "engine/Random.hpp"
#include "engine/Scenes.hpp"
#include "engine/Screen.hpp"
#include "engine/System.hpp"

#include <fmt/core.h>

#include <exception>

namespace kipzo {

/// What a platform fills in. All of it outlives the engine.
struct PlatformInterfaces {
    Files& files;
    Graphics& graphics;
    AudioDevice& audio;
    System& system;
};

/// Owns the engine's services. Everything runs on one thread: the platform delivers input, calls `step`, and
/// draws.
class Engine {
    // First, because the display objects below count themselves and read the clock.
    std::size_t objectCount_ = 0;
    Millis now_;

public:
    /// The screen is measured once. A window that changes later shows the same picture, scaled to fit.
    Engine(PlatformInterfaces platform, Size contentSize);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Files& files;
    Graphics& graphics;
    System& system;
    const Screen screen;
    Random random;
    Audio audio;
    Physics physics;
    Timers timers;
    Transitions transitions;
    Input input;
    /// The root of the display tree, in content coordinates. Its first child holds the scenes.
    Group stage;
    Scenes scenes;

    Signal<const FrameEvent&> enterFrame;
    Signal<SystemEvent> systemEvent;

    /// The time of the current frame since the app started. It does not move within a frame.
    Millis now() const { return now_; }
    /// Starts `random` afresh, from `now` or from the wall clock's whole seconds.
    void reseedFromClock();
    void reseedFromWallClock();

    /// While this is off, nothing is printed.
    bool debugMode = false;
    Signal<std::string_view> printed;

    template <class... Args>
    void print(fmt::format_string<Args...> format, Args&&... args) {
        if (debugMode)
            printLine(fmt::format(format, std::forward<Args>(args)...));
    }

    /// One frame: due timers, transitions, the per-frame event, contacts; then removed objects are freed. An
    /// exception from here means that the game has stopped.
    void step();
    /// Stops the game at the end of this frame, for errors that cannot be thrown from where they arise.
    void fail(std::exception_ptr error);

    /// Builds the frame's drawing, for `Graphics::draw`.
    const DrawList& buildDrawList();
    float pixelsPerUnit() const { return graphics.pixelSize().width / screen.actualWidth; }

    /// Frees every display object and delayed step, while the services that they use still exist.
    void shutDown();

    std::size_t objectCount() const { return objectCount_; }
    /// Of the program-wide events.
    std::size_t listenerCount() const;

private:
    friend class DisplayObject;
    void printLine(const std::string& line);
    void freeRemoved();

    std::vector<std::unique_ptr<DisplayObject>> removed_;
    DrawList drawList_;
    std::exception_ptr failure_;
};

} // namespace kipzo
