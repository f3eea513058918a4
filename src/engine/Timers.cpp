#include "engine/Timers.hpp"

#include "engine/Engine.hpp"

#include <optional>

namespace kipzo {

struct Timer::State {
    const Engine& engine;
    Lifetime owner;
    Callback listener;
    Millis period;
    Millis due;
    int iterationsLeft;
    std::string tag;
    bool isTracked;
    std::optional<Millis> pausedAt;

    bool isPending() const { return owner.isAlive(); }
    bool isDue() const { return isPending() && !pausedAt && hasCome(due, engine.now()); }
    void end() { owner = {}; }

    void pause() {
        if (!pausedAt)
            pausedAt = engine.now();
    }

    void resume() {
        if (pausedAt)
            due += engine.now() - *std::exchange(pausedAt, std::nullopt);
    }
};

void Timer::cancel() {
    if (const auto state = state_.lock())
        state->end();
}

void Timer::pause() {
    if (const auto state = state_.lock())
        state->pause();
}

void Timer::resume() {
    if (const auto state = state_.lock())
        state->resume();
}

bool Timer::isPending() const {
    const auto state = state_.lock();
    return state && state->isPending();
}

void Timer::await_suspend(Task::Handle task) const {
    const auto state = state_.lock();
    Callback resume = Task::resumer(task, [timer = *this]() mutable { timer.cancel(); });
    if (state)
        state->listener = std::move(resume);
}

Timer Timers::schedule(const Owner& owner, Millis delay, Callback listener, TimerOptions options) {
    timers_.push_back(std::make_shared<Timer::State>(Timer::State{.engine = engine_,
                                                                  .owner = owner.lifetime(),
                                                                  .listener = std::move(listener),
                                                                  .period = delay,
                                                                  .due = engine_.now() + delay,
                                                                  .iterationsLeft = options.iterations,
                                                                  .tag = std::string(options.tag),
                                                                  .isTracked = options.isTracked}));
    return Timer(timers_.back());
}

void Timers::cancel(std::string_view tag) {
    int cancelled = 0;
    for (const auto& timer : timers_) {
        if (timer->isPending() && !tag.empty() && timer->tag == tag) {
            timer->end();
            ++cancelled;
        }
    }
    if (cancelled > 0)
        engine_.print("Cancel timer tag = {} num = {}", tag, cancelled);
}

void Timers::cancelAll() {
    engine_.print("Cancer all timer -----");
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
    for (const auto& timer : timers_)
        if (timer->isDue())
            due_.push_back(timer.get());
    std::ranges::stable_sort(due_, {}, &Timer::State::due);

    for (Timer::State* timer : due_) {
        // An earlier listener of this pass may have cancelled or paused it.
        if (!timer->isDue())
            continue;
        timer->due = std::max(timer->due + timer->period, engine_.now());
        if (timer->iterationsLeft > 0 && --timer->iterationsLeft == 0)
            timer->end();
        if (timer->listener)
            timer->listener();
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->isPending(); });
}

} // namespace kipzo
