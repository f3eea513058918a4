#pragma once

#include "engine/Ref.hpp"
#include "engine/Time.hpp"

#include <optional>

namespace kipzo {

class Engine;

/// What timers and transitions have in common: they end with their owner, and a pause puts off their time.
struct DelayedStep {
    const Engine& engine;
    Lifetime owner;
    /// When a timer next fires, or a transition begins to move.
    Millis due;
    std::string tag;
    std::optional<Millis> pausedAt;

    bool isPending() const { return owner.isAlive(); }
    bool isDue(Millis now) const { return isPending() && !pausedAt && hasCome(due, now); }
    void end() { owner = {}; }
    void pause();
    void resume();
};

/// The base of their handles. Every operation is harmless on an empty, finished or cancelled one.
class StepHandle {
public:
    void cancel();
    void pause();
    void resume();

protected:
    StepHandle() = default;
    explicit StepHandle(std::weak_ptr<DelayedStep> step) : step_(std::move(step)) {}

    /// Null once the step is over.
    template <class State = DelayedStep>
    State* pending() const {
        const auto step = step_.lock();
        return step && step->isPending() ? static_cast<State*>(step.get()) : nullptr;
    }

private:
    std::weak_ptr<DelayedStep> step_;
};

} // namespace kipzo
