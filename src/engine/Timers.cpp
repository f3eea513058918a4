/*
 * Keeps timers in the order they were scheduled and lets step fire the due ones by due time.
 * Cancelling ends a timer but leaves it in the list until step sweeps it out, so a listener can
 * schedule and cancel freely during a pass.
 */
#include "engine/Timers.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

struct Timer::State : DelayedStep {
    Callback listener;
    Millis period;
    int iterationsLeft;
    bool isTracked;
};

void Timer::await_suspend(Task::Handle task) const {
    State* state = pending<State>();
    Callback wake = Task::resumer(task, [timer = *this]() mutable { timer.cancel(); });
    // The wake-up replaces the timer's own listener. Without a state it is dropped uncalled, which
    // ends the waiting task.
    if (state)
        state->listener = std::move(wake);
}

Timer Timers::schedule(const Owner& owner, Millis delay, Callback listener, TimerOptions options) {
    DelayedStep step{engine_, owner.lifetime(), engine_.now() + delay, std::string(options.tag)};
    // Counts what was scheduled under the tag since its last cancel, including timers that have
    // already run.
    if (!step.tag.empty())
        ++tagCounts_[step.tag];
    timers_.push_back(std::make_shared<Timer::State>(
        Timer::State{std::move(step), std::move(listener), delay, options.iterations, options.isTracked}));
    return Timer(timers_.back());
}

void Timers::cancel(std::string_view tag) {
    if (const auto known = tagCounts_.find(tag); known != tagCounts_.end())
        engine_.print("Cancel timer tag = {} num = {}", tag, std::exchange(known->second, 0));
    for (const auto& timer : timers_)
        if (!tag.empty() && timer->tag == tag)
            timer->end();
}

void Timers::cancelAll() {
    engine_.print("Cancer all timer -----");
    tagCounts_.clear();
    for (const auto& timer : timers_)
        if (timer->isTracked)
            timer->end();
}

void Timers::pauseAll() {
    engine_.print("Pause all timer -----");
    for (const auto& timer : timers_)
        if (timer->isTracked)
            timer->pause();
}

void Timers::resumeAll() {
    engine_.print("Resume all timer -----");
    for (const auto& timer : timers_)
        if (timer->isTracked)
            timer->resume();
}

std::size_t Timers::count() const {
    return std::ranges::count_if(timers_, [](const auto& timer) { return timer->isPending(); });
}

void Timers::step() {
    due_.clear();
    // The plain pointers hold while listeners add timers, as each state has its own allocation and
    // is erased only after the loop. Timers added meanwhile wait for the next step.
    for (const auto& timer : timers_)
        if (timer->isDue(engine_.now()))
            due_.push_back(timer.get());
    std::ranges::stable_sort(due_, {}, &Timer::State::due);

    for (Timer::State* timer : due_) {
        // An earlier listener of this pass may have cancelled or paused it.
        if (!timer->isDue(engine_.now()))
            continue;
        // Counts from the due time to avoid drift: due at 100 with period 50 and run at 110, it is
        // next due at 150. Run at 400, it is next due at 400, so missed periods are not made up
        // one by one.
        timer->due = std::max(timer->due + timer->period, engine_.now());
        if (timer->iterationsLeft > 0 && --timer->iterationsLeft == 0)
            timer->end();
        if (timer->listener)
            timer->listener();
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->isPending(); });
}

} // namespace kipzo
