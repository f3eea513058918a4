/*
 * Moves properties of display objects to their goals frame by frame, or, without a target, only
 * feeds a hook with the eased share. start adds a State to a shared list and hands out a
 * Transition built from a weak pointer to it, through which callbacks are attached. Cancelling
 * only ends a state. The list shrinks solely at the end of step, so callbacks may start or cancel
 * transitions while it is being walked.
 */
#include "engine/Transitions.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

namespace {

/// Calls `visit(field of the target, value in the parameters)` for every property that the parameters give.
template <class Visit>
void forEachProperty(DisplayObject& target, TransitionParams& params, Visit visit) {
    // Moves the common scale into the two separate ones and empties it, so that a later call
    // cannot overwrite what startFrom has swapped into them.
    if (params.scale)
        params.xScale = params.yScale = std::exchange(params.scale, std::nullopt);
    const auto property = [&](float& field, std::optional<float>& value) {
        if (value)
            visit(field, *value);
    };
    property(target.x, params.x);
    property(target.y, params.y);
    property(target.xScale, params.xScale);
    property(target.yScale, params.yScale);
    property(target.rotation, params.rotation);
    property(target.alpha, params.alpha);
    // The mask's properties come last, so a mask that appears or goes midway leaves the positions
    // of the others in startValues unchanged.
    if (Mask* mask = target.mask()) {
        property(mask->x, params.maskX);
        property(mask->y, params.maskY);
        property(mask->xScale, params.maskScale);
        property(mask->rotation, params.maskRotation);
        if (params.maskScale)
            mask->yScale = mask->xScale;
    }
}

} // namespace

struct Transition::State : DelayedStep {
    DisplayObject* target;
    TransitionParams params;
    std::vector<float> startValues;
    std::function<void(float)> hook;
    std::vector<Callback> followers;

    void apply(float share) {
        // The first call stores each starting value just before it moves the field; later calls
        // find it again by its position. From 10 to 30, a share of 0.25 gives 15.
        std::size_t index = 0;
        forEachProperty(*target, params, [&](float& field, float goal) {
            if (index == startValues.size())
                startValues.push_back(field);
            field = std::lerp(startValues[index++], goal, share);
        });
    }

    void step() {
        const Millis now = engine.now();
        if (!isDue(now))
            return;
        // At the end the share is exactly 1, whatever the easing would return, so the fields land
        // on their goals. If due is 1000 ms and time 500 ms, a frame at 1250 ms hands 0.5 to the
        // easing.
        const bool isOver = hasCome(due + params.time, now);
        const float share =
            isOver ? 1 : params.easing(static_cast<float>(std::max((now - due) / params.time, 0.0)));
        if (target)
            apply(share);
        if (hook)
            hook(share);
        // The hook may have cancelled the transition, and then no follower runs.
        if (!isOver || !isPending())
            return;
        end();
        for (const Callback& follower : followers)
            follower();
    }
};

Transition Transition::then(Callback callback) const {
    if (State* state = pending<State>(); state && callback)
        state->followers.push_back(std::move(callback));
    return *this;
}

Transition Transition::then(const Owner& owner, Callback callback) const {
    return then([lifetime = owner.lifetime(), callback = std::move(callback)] {
        if (lifetime.isAlive() && callback)
            callback();
    });
}

Transition Transition::onStep(std::function<void(float)> hook) const {
    if (State* state = pending<State>())
        state->hook = std::move(hook);
    return *this;
}

void Transition::await_suspend(Task::Handle task) const {
    Transition awaited = *this;
    awaited.then(Task::resumer(task, [awaited]() mutable { awaited.cancel(); }));
}

Transition Transitions::start(const Owner& owner, DisplayObject* target, const TransitionParams& params) {
    // The tag becomes a string of its own, because the view in the parameters may not outlive the
    // call.
    DelayedStep step{engine_, owner.lifetime(), engine_.now() + params.delay, std::string(params.tag)};
    transitions_.push_back(
        std::make_shared<Transition::State>(Transition::State{std::move(step), target, params}));
    return Transition(transitions_.back());
}

Transition Transitions::startFrom(DisplayObject& target, TransitionParams params) {
    // The target jumps at once, even before a delay. With alpha at 1 and 0 given, it drops to 0
    // and the goal becomes 1.
    forEachProperty(target, params, [](float& field, float& value) { std::swap(field, value); });
    return start(target, &target, params);
}

void Transitions::cancel(const Owner& owner) {
    for (const auto& transition : transitions_)
        if (transition->owner == owner.lifetime())
            transition->end();
}

void Transitions::cancel(std::string_view tag) {
    for (const auto& transition : transitions_)
        if (!tag.empty() && transition->tag == tag)
            transition->end();
}

void Transitions::cancelAll() {
    for (const auto& transition : transitions_)
        transition->end();
}

void Transitions::pauseAll() {
    for (const auto& transition : transitions_)
        transition->pause();
}

void Transitions::resumeAll() {
    for (const auto& transition : transitions_)
        transition->resume();
}

std::size_t Transitions::count() const {
    // Ended ones stay in the list until the next step, so its size could be too high.
    return std::ranges::count_if(transitions_,
                                 [](const auto& transition) { return transition->isPending(); });
}

void Transitions::step() {
    // By index: callbacks start further transitions, which wait for the next frame.
    for (std::size_t i = 0, count = transitions_.size(); i < count; ++i)
        transitions_[i]->step();
    std::erase_if(transitions_, [](const auto& transition) { return !transition->isPending(); });
}

} // namespace kipzo
