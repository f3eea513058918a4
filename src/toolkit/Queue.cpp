/*
 * Keeps the running task at the head of the list, with its work emptied, until complete removes
 * it, runs its callback and starts the next.
 */
#include "toolkit/Queue.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

namespace {

constexpr std::string_view nextTaskLine = "---------------------------------do nexttask";

} // namespace

Queue::TaskId Queue::addTask(Work work, Callback callback, std::string label) {
    const TaskId id = ++lastId_;
    if (!work)
        return id;
    print("-------------------------------------Queue:addTask");
    queuedTasks_.push_back({id, std::move(work), std::move(callback), std::move(label)});
    print(fmt::format("num task={}", size()));
    // Alone in the list means that nothing else is running.
    if (size() == 1)
        startHead("start first tastk");
    return id;
}

void Queue::removeTask(TaskId id) {
    queuedTasks_.remove_if([id](const QueuedTask& task) { return task.id == id; });
    startHead(nextTaskLine);
}

void Queue::complete(TaskId id) {
    // Ignores a second call for the same task, and a call from one that was removed.
    if (queuedTasks_.empty() || queuedTasks_.front().id != id)
        return;
    const Callback callback = std::move(queuedTasks_.front().callback);
    queuedTasks_.pop_front();
    if (callback)
        callback();
    startHead(nextTaskLine);
}

void Queue::startHead(std::string_view progressLine) {
    if (queuedTasks_.empty() || !queuedTasks_.front().work)
        return;
    print(progressLine);
    QueuedTask& head = queuedTasks_.front();
    // The work is moved out first, because finishing at once pops the head while the work still
    // runs. An emptied head also cannot start twice.
    const Work work = std::exchange(head.work, nullptr);
    work([queue = Ref<Queue>(*this), id = head.id] {
        if (queue)
            queue->complete(id);
    });
}

void Queue::print(std::string_view line) const {
    if (debug_)
        engine_.print("{}", line);
}

} // namespace kipzo
