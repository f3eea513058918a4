/*
 * Ties each coroutine to a State shared by its handles, its promise and the callbacks that wake
 * it. A wait hands out a resumer that owns the suspended coroutine: calling it continues the task,
 * and dropping its last copy uncalled destroys it. Followers run only if the body reaches its end.
 */
#include "engine/Task.hpp"

#include "engine/Engine.hpp"

#include <vector>

namespace kipzo {

struct Task::State {
    enum class Phase { Running, Finished, Dropped };

    Lifetime owner;
    Phase phase = Phase::Running;
    Callback abandonWait;
    std::vector<Callback> followers;

    bool isRunning() const { return phase == Phase::Running && owner.isAlive(); }
};

namespace {

/// A suspended coroutine is owned by whatever is going to wake it.
struct Suspension {
    Task::Handle task;

    explicit Suspension(Task::Handle suspended) : task(suspended) {}
    Suspension(const Suspension&) = delete;
    ~Suspension() {
        if (task)
            task.destroy();
    }
};

} // namespace

void Task::cancel() {
    const auto state = state_;
    if (!state || state->phase != State::Phase::Running)
        return;
    // Set before the wait is abandoned, so that a resumer called on the way finds the task not
    // running.
    state->phase = State::Phase::Dropped;
    if (const Callback abandon = std::exchange(state->abandonWait, {}))
        abandon();
}

bool Task::isRunning() const {
    return state_ && state_->isRunning();
}

Task Task::then(Callback callback) const {
    // For a dropped task the callback is neither kept nor run, which ends a task that was waiting
    // through it.
    if (callback && isRunning())
        state_->followers.push_back(std::move(callback));
    else if (callback && await_ready())
        callback();
    return *this;
}

bool Task::await_ready() const {
    return !state_ || state_->phase == State::Phase::Finished;
}

void Task::await_suspend(Handle waiter) const {
    // The copy outlives the waiter's coroutine, which may be destroyed during this call.
    Task awaited = *this;
    awaited.then(resumer(waiter, [awaited]() mutable { awaited.cancel(); }));
}

Callback Task::resumer(Handle task, Callback abandon) {
    const auto state = task.promise().state_;
    // A task can cancel itself and then reach another wait, which must end at once.
    if (state->phase == State::Phase::Dropped && abandon)
        abandon();
    else
        state->abandonWait = std::move(abandon);

    return [state, suspension = std::make_shared<Suspension>(task)] {
        if (!suspension->task || !state->isRunning())
            return;
        state->abandonWait = {};
        // Emptied before resuming, so a second call does nothing and the Suspension cannot destroy
        // a coroutine that has moved on.
        std::exchange(suspension->task, {}).resume();
    };
}

const Lifetime& Task::ownerOf(Handle task) {
    return task.promise().state_->owner;
}

void Task::promise_type::begin(const Actor& owner) {
    engine_ = &owner.engine();
    state_ = std::make_shared<State>();
    state_->owner = owner.lifetime();
}

Task::promise_type::~promise_type() {
    if (state_->phase == State::Phase::Running)
        state_->phase = State::Phase::Dropped;
    state_->abandonWait = {};
    state_->followers.clear();
}

void Task::promise_type::return_void() {
    if (state_->phase != State::Phase::Running)
        return;
    state_->phase = State::Phase::Finished;
    for (const Callback& follower : std::exchange(state_->followers, {}))
        follower();
}

void Task::promise_type::unhandled_exception() {
    engine_->fail(std::current_exception());
}

} // namespace kipzo
