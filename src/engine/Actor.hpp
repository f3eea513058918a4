#pragma once

#include "engine/Signal.hpp"
#include "engine/Timers.hpp"
#include "engine/Transitions.hpp"

namespace kipzo {

struct FrameEvent {
    /// The engine's clock at this frame.
    Millis time;
    /// Since the frame before.
    Millis elapsed;
};

/// Something that acts over time: a display object, a scene or a service. Whatever it starts here, and every
/// Task that is a member of it, ends when it is removed or destroyed, so callbacks may capture `this`.
class Actor : public Owner {
public:
    explicit Actor(Engine& engine) : engine_(engine) {}

    Engine& engine() const { return engine_; }

    Timer after(Millis delay, Callback listener, TimerOptions options = {}) const;

    /// Fires every period, that many times or without end.
    Timer every(Millis period, Callback listener, int iterations = 0) const;

    /// A timer to `co_await`.
    [[nodiscard]] Timer wait(Millis delay, TimerOptions options = {}) const {
        return after(delay, {}, options);
    }

    /// Listens to the per-frame event, which no pause stops.
    Connection everyFrame(std::function<void(const FrameEvent&)> listener) const;

    /// A transition of anything: `apply` gets the eased share of the way at every step.
    Transition tween(const TransitionParams& timing, std::function<void(float)> apply) const;

    /// Cancels this object's transitions and tweens.
    void cancelTransitions() const;

private:
    Engine& engine_;
};

} // namespace kipzo
