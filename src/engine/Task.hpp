#pragma once

#include "engine/Ref.hpp"

#include <coroutine>
#include <functional>
#include <type_traits>

namespace kipzo {

class Actor;
class Engine;

using Callback = std::function<void()>;

/// A sequence of timed steps, written as a coroutine:
///
///     Task Blinker::blink() {
///         co_await transitionTo({.alpha = 0, .time = 250ms});
///         co_await wait(1s);
///     }
///
/// It starts at once and belongs to the Actor that it is a member of (for a free function, to the first
/// argument). It ends silently when that owner goes, or when what it waits for is cancelled. The returned
/// handle may be dropped, kept for `cancel`, or awaited. One can await a Timer, a Transition, a Signal, a
/// Task and `until`. An exception that escapes stops the game at the end of the frame.
///
/// Hazards: take parameters by value unless they outlive the task, and never make a lambda a coroutine.
/// Inside a `co_await` expression g++ 12 destroys braced temporaries and lambda captures twice, so they must
/// be trivially destructible; otherwise start the step in a statement of its own and await its handle.
class Task {
    struct State;

public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;

    /// Also cancels the timer, transition or task that it is waiting for. Harmless on a finished task.
    void cancel();
    bool isRunning() const;

    /// Runs the callback when the task reaches its end, at once if it has. An empty callback is ignored.
    Task then(Callback callback) const;

    bool await_ready() const;
    void await_suspend(Handle waiter) const;
    void await_resume() const {}

    /// For awaitables: the callback that continues a suspended task, once. Dropping it uncalled ends the
    /// task. `abandon` runs if the task is cancelled meanwhile.
    static Callback resumer(Handle task, Callback abandon = {});
    static const Lifetime& ownerOf(Handle task);

private:
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

class Task::promise_type {
public:
    // The owner's type is deduced because g++ 12 does not convert the `*this` of a member to a base class
    // here.
    template <class Self, class... Rest>
    explicit promise_type(Self&& owner, const Rest&...) {
        begin(owner);
    }
    ~promise_type();

    Task get_return_object() { return Task(state_); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void();
    void unhandled_exception();

private:
    friend class Task;
    void begin(const Actor& owner);

    Engine* engine_ = nullptr;
    std::shared_ptr<State> state_;
};

/// Awaits an operation that reports its end through a callback:
///
///     co_await until([&](Callback done) { popup.hide(done); });
template <class Start>
auto until(Start start) {
    static_assert(std::is_trivially_destructible_v<Start>, "capture by reference; see the hazards of Task");
    struct Awaiter {
        Start start;

        bool await_ready() const { return false; }
        void await_suspend(Task::Handle task) {
            // The operation may finish at once, and the task with it, taking this awaiter along.
            Start operation = start;
            operation(Task::resumer(task));
        }
        void await_resume() const {}
    };
    return Awaiter{start};
}

} // namespace kipzo
