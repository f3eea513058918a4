#pragma once

#include "engine/Group.hpp"
#include "toolkit/Queue.hpp"

namespace kipzo {

/// A short message on a stretched background, hidden until it is shown.
class ToastView : public Group {
public:
    struct Params {
        std::string message;
        /// How long it stays between its fades.
        Millis time = 2s;
        Color textColor = white;
        /// Its y; by default twice its own height above the bottom.
        std::optional<float> position;
    };

    ToastView(Engine& engine, const Params& params);

    /// Fades in, stays, fades out, calls back and removes itself. If the engine's timers or transitions are
    /// all cancelled meanwhile, as when a level is left, it ends at once.
    void show(Callback onDone = {});

private:
    Task fadeInAndOut();

    Millis visibleTime_;
    Ref<DisplayObject> bg_;
};

/// Shows messages near the bottom of the screen, one after another.
class Toast {
public:
    explicit Toast(Engine& engine) : engine_(engine), queue_(engine) {}

    void show(std::string message);

private:
    Engine& engine_;
    Queue queue_;
};

} // namespace kipzo
