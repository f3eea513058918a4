/*
 * Forwards timers, frame listeners and transitions to the engine's services, passing this actor as
 * the owner so that they end with it. `cancelTransitions` uses the same owner to find what to
 * cancel.
 */
#include "engine/Actor.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

Timer Actor::after(Millis delay, Callback listener, TimerOptions options) const {
    return engine_.timers.schedule(*this, delay, std::move(listener), options);
}

Timer Actor::every(Millis period, Callback listener, int iterations) const {
    // The period doubles as the delay, so the first call comes after one period.
    return after(period, std::move(listener), {.iterations = iterations});
}

Connection Actor::everyFrame(std::function<void(const FrameEvent&)> listener) const {
    return engine_.enterFrame.connect(*this, std::move(listener));
}

Transition Actor::tween(const TransitionParams& timing, std::function<void(float)> apply) const {
    return engine_.transitions.start(*this, nullptr, timing).onStep(std::move(apply));
}

void Actor::cancelTransitions() const {
    engine_.transitions.cancel(*this);
}

} // namespace kipzo
