/*
 * Runs a level's world frame by frame: it clears out what is finished, fires timers, then steps
 * skeletons and finally entities. Callbacks may add to or remove from the lists while these are
 * being walked, so removal just empties an entry, and removeFinished alone shrinks the lists,
 * before any walk begins. Timers belong to the loop, and a FrameTimer handle merely watches one.
 */
#include "level/ObjectUtils.hpp"

#include "effects/SpineObject.hpp"
#include "engine/Engine.hpp"
#include "level/Entity.hpp"

namespace kipzo {

namespace {

/// After a hitch the world takes one ordinary step, rather than a leap through its own floors.
constexpr Millis longestFrame = 50ms;
constexpr Millis stepAfterHitch = 16ms;

} // namespace

// An empty owner marks the timer as finished, whether it was cancelled, ran out or lost its owner.
// A firingsLeft of 0 means no limit.
struct FrameTimer::State {
    Lifetime owner;
    Millis timeRun;
    int firingsLeft;
    Callback callback;
};

void FrameTimer::cancel() {
    if (const auto state = state_.lock())
        state->owner = {};
}

bool FrameTimer::isPending() const {
    const auto state = state_.lock();
    return state && state->owner.isAlive();
}

// The resumption takes the place of the timer's callback, so a callback given to addTimer does not
// run once the timer is awaited.
void FrameTimer::await_suspend(Task::Handle task) const {
    const auto state = state_.lock();
    Callback resume = Task::resumer(task, [timer = *this]() mutable { timer.cancel(); });
    if (state)
        state->callback = std::move(resume);
}

void ObjectUtils::addObject(Entity& object) {
    allObjects_.emplace_back(object);
}

void ObjectUtils::removeObject(const Entity& object) {
    for (Ref<Entity>& entry : allObjects_)
        if (entry.get() == &object)
            entry = nullptr;
}

void ObjectUtils::addSpine(SpineObject& animation, Culling culling) {
    allSpines_.push_back({animation, culling});
}

void ObjectUtils::removeSpine(const SpineObject& animation) {
    for (Spine& entry : allSpines_)
        if (entry.animation.get() == &animation)
            entry.animation = nullptr;
}

FrameTimer ObjectUtils::addTimer(const Owner& owner, Millis delay, Callback callback, int loop) {
    return FrameTimer(tableTimers_.emplace_back(std::make_shared<FrameTimer::State>(
        FrameTimer::State{owner.lifetime(), engine().now() + delay, loop, std::move(callback)})));
}

void ObjectUtils::startUpdate() {
    if (isRunning())
        return;
    // Due times move by the length of the stop: stopped at 10 s and started at 14 s, a timer due
    // at 11 s now fires at 15 s. The exchange clears the stop time, so the shift is applied once.
    if (const auto pauseTime = std::exchange(pauseTime_, std::nullopt))
        for (const auto& timer : tableTimers_)
            timer->timeRun += engine().now() - *pauseTime;
    listener_ = everyFrame([this](const FrameEvent& frame) { updateWorld(frame); });
}

void ObjectUtils::stopUpdate() {
    if (!isRunning())
        return;
    pauseTime_ = engine().now();
    // Without this the first frame after a restart would count the whole stop as elapsed time.
    currentTime_.reset();
    listener_.disconnect();
}

void ObjectUtils::clearObject() {
    // Emptied, not erased: a pass may be walking them.
    currentTime_.reset();
    std::ranges::fill(allObjects_, nullptr);
    std::ranges::fill(allSpines_, Spine{});
    for (const auto& timer : tableTimers_)
        timer->owner = {};
}

void ObjectUtils::updateWorld(const FrameEvent& frame) {
    const Millis elapsed = frame.time - currentTime_.value_or(frame.time);
    // A frame of 20 ms gives 0.02 s, one of 120 ms gives 0.016 s.
    const float dt = toSeconds(hasCome(elapsed, longestFrame) ? elapsed : stepAfterHitch);
    currentTime_ = frame.time;

    removeFinished();
    fireTimers(frame.time);
    // The count is taken beforehand, so a skeleton added during the walk waits for the next frame.
    // Entries are reached by index because an addition can move the list in memory.
    for (std::size_t i = 0, count = allSpines_.size(); i < count; ++i) {
        SpineObject* animation = allSpines_[i].animation.get();
        if (!animation || !animation->isVisible)
            continue;
        if (allSpines_[i].culling == Culling::On)
            animation->update(dt);
        else
            animation->updateSpine(dt);
    }
    for (std::size_t i = 0, count = allObjects_.size(); i < count; ++i)
        if (Entity* object = allObjects_[i].get())
            object->update(dt, frame.time);
}

void ObjectUtils::removeFinished() {
    for (std::size_t i = allObjects_.size(); i-- > 0;)
        if (Entity* object = allObjects_[i].get(); object && object->needRemove)
            object->remove();
    std::erase_if(allObjects_, [](const Ref<Entity>& object) { return !object; });
    std::erase_if(allSpines_, [](const Spine& spine) { return !spine.animation; });
    std::erase_if(tableTimers_, [](const auto& timer) { return !timer->owner.isAlive(); });
}

void ObjectUtils::fireTimers(Millis now) {
    // Walking backwards leaves out timers that a callback adds at the end. The newest timer fires
    // first.
    for (std::size_t i = tableTimers_.size(); i-- > 0;) {
        FrameTimer::State& timer = *tableTimers_[i];
        if (!timer.owner.isAlive() || !hasCome(timer.timeRun, now))
            continue;
        // Settled before the callback runs, so within its last firing a timer is no longer
        // pending.
        if (timer.firingsLeft > 0 && --timer.firingsLeft == 0)
            timer.owner = {};
        if (timer.callback)
            timer.callback();
    }
}

} // namespace kipzo
