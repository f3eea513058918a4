#pragma once

#include "engine/DelayedStep.hpp"
#include "engine/Task.hpp"

#include <map>
#include <string_view>
#include <vector>

namespace kipzo {

struct TimerOptions {
    /// How often the timer fires; 0 is without end.
    int iterations = 1;
    /// Groups timers for `Timers::cancel`.
    std::string_view tag;
    /// An untracked timer runs on through `cancelAll`, `pauseAll` and `resumeAll`.
    bool isTracked = true;
};
static_assert(std::is_trivially_destructible_v<TimerOptions>, "it stands in co_await expressions");

class Timer : public StepHandle {
public:
    Timer() = default;

    /// Whether it will fire again, paused or not.
    bool isPending() const { return pending() != nullptr; }

    bool await_ready() const { return false; }
    void await_suspend(Task::Handle task) const;
    void await_resume() const {}

private:
    friend class Timers;
    struct State;
    explicit Timer(std::weak_ptr<DelayedStep> step) : StepHandle(std::move(step)) {}
};

/// The engine's timers. Each fires on the first frame at or after its time, at most once a frame, and never
/// in the pass that scheduled it. Actor has the short ways to start one.
class Timers {
public:
    explicit Timers(Engine& engine) : engine_(engine) {}

    Timer schedule(const Owner& owner, Millis delay, Callback listener, TimerOptions options = {});

    void cancel(std::string_view tag);

    /// These three act on the tracked timers that exist now; one started during a pause runs.
    void cancelAll();
    void pauseAll();
    void resumeAll();

    std::size_t count() const;

private:
    friend class Engine;
    void step();

    Engine& engine_;
    std::vector<std::shared_ptr<Timer::State>> timers_;
    std::vector<Timer::State*> due_;
    /// For the log: how many timers were started with each tag since it was last cancelled.
    std::map<std::string, int, std::less<>> tagCounts_;
};

} // namespace kipzo
