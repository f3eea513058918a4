#pragma once

#include "engine/Task.hpp"

#include <list>
#include <string>

namespace kipzo {

/// Runs tasks one at a time, in the order of their arrival.
class Queue : public Owner {
public:
    /// Must call `taskCallback` when its work is done, at once or later; until then every later task waits.
    using Work = std::function<void(Callback taskCallback)>;
    using TaskId = int;

    explicit Queue(Engine& engine, bool debug = false) : engine_(engine), debug_(debug) {}

    /// Starts the task at once if the queue is idle. `callback` follows its completion. Empty work is
    /// ignored.
    TaskId addTask(Work work, Callback callback = {}, std::string label = {});

    /// Forgets a task; if it is running, its completion no longer counts and the next one starts.
    void removeTask(TaskId id);

    std::size_t size() const { return queuedTasks_.size(); }

private:
    struct QueuedTask {
        TaskId id;
        /// Empty once the task has started.
        Work work;
        Callback callback;
        std::string label;
    };

    void complete(TaskId id);
    void startHead(std::string_view progressLine);
    void print(std::string_view line) const;

    Engine& engine_;
    bool debug_;
    std::list<QueuedTask> queuedTasks_;
    TaskId lastId_ = 0;
};

} // namespace kipzo
