#pragma once

#include "engine/DelayedStep.hpp"
#include "engine/Easing.hpp"
#include "engine/Task.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace kipzo {

class DisplayObject;

/// What a transition changes and how. Its starting values are read when the delay is over.
struct TransitionParams {
    std::optional<float> x;
    std::optional<float> y;
    /// Both scales.
    std::optional<float> scale;
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation;
    std::optional<float> alpha;
    std::optional<float> maskX;
    std::optional<float> maskY;
    /// Both scales of the mask.
    std::optional<float> maskScale;
    std::optional<float> maskRotation;

    Millis time = 500ms;
    Millis delay = 0ms;
    Easing easing = easing::linear;
    /// Groups transitions for `Transitions::cancel`.
    std::string_view tag;
};
static_assert(std::is_trivially_destructible_v<TransitionParams>, "it stands in co_await expressions");

class Transition : public StepHandle {
public:
    Transition() = default;

    /// Runs the callback at the end, unless the transition is cancelled or its target goes. The callback may
    /// rely on the target; if it uses anything that can go first, name that as its owner. An empty one is
    /// ignored.
    Transition then(Callback callback) const;
    Transition then(const Owner& owner, Callback callback) const;

    /// Runs the hook after every step, with the eased share of the way.
    Transition onStep(std::function<void(float)> hook) const;

    bool isRunning() const { return pending() != nullptr; }

    bool await_ready() const { return false; }
    void await_suspend(Task::Handle task) const;
    void await_resume() const {}

private:
    friend class Transitions;
    struct State;
    explicit Transition(std::weak_ptr<DelayedStep> step) : StepHandle(std::move(step)) {}
};

/// The engine's transitions, stepped once a frame in the order of their start. Start one with
/// `DisplayObject::transitionTo`, or with `Actor::tween` for any other value.
class Transitions {
public:
    explicit Transitions(Engine& engine) : engine_(engine) {}

    /// Without a target only the timing of the parameters counts.
    Transition start(const Owner& owner, DisplayObject* target, const TransitionParams& params);

    /// Jumps to the given values and moves back to the present ones.
    Transition startFrom(DisplayObject& target, TransitionParams params);

    void cancel(const Owner& owner);
    void cancel(std::string_view tag);

    /// These three act on the transitions that exist now; one started during a pause runs.
    void cancelAll();
    void pauseAll();
    void resumeAll();

    std::size_t count() const;

private:
    friend class Engine;
    void step();

    Engine& engine_;
    std::vector<std::shared_ptr<Transition::State>> transitions_;
};

} // namespace kipzo
