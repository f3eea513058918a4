#pragma once

#include "engine/Task.hpp"

#include <algorithm>
#include <vector>

namespace kipzo {

/// The handle of one listener. Dropping the handle leaves the listener connected.
class Connection {
public:
    Connection() = default;

    void disconnect() {
        if (const auto owner = owner_.lock())
            *owner = {};
    }
    bool isConnected() const {
        const auto owner = owner_.lock();
        return owner && owner->isAlive();
    }

private:
    template <class, class...>
    friend class BasicSignal;
    explicit Connection(std::weak_ptr<Lifetime> owner) : owner_(std::move(owner)) {}

    std::weak_ptr<Lifetime> owner_;
};

/// An event with its listeners, which run in the order of their connection. Use it as Signal or InputSignal.
/// A listener may connect, disconnect and remove display objects; one connected during an emission first
/// hears the next.
template <class Result, class... Args>
class BasicSignal {
public:
    BasicSignal() = default;
    BasicSignal(const BasicSignal&) = delete;
    BasicSignal& operator=(const BasicSignal&) = delete;

    /// The listener goes with its owner. It takes the event's arguments, or none.
    template <class Listener>
    Connection connect(const Owner& owner, Listener listener) {
        if constexpr (std::is_invocable_v<Listener&, Args...>)
            return add(owner.lifetime(), std::move(listener));
        else
            return add(owner.lifetime(), [listener](Args...) mutable { return listener(); });
    }

    /// Calls the listeners. An InputSignal stops at the first that answers true, and says whether one did.
    Result emit(Args... args) {
        const Emission emission(*this);
        for (std::size_t i = 0, count = slots_.size(); i < count; ++i) {
            Slot& slot = *slots_[i];
            if (!slot.owner.isAlive())
                continue;
            if constexpr (std::is_void_v<Result>)
                slot.listener(args...);
            else if (slot.listener(args...))
                return true;
        }
        return Result();
    }

    std::size_t listenerCount() const {
        return std::ranges::count_if(slots_, [](const auto& slot) { return slot->owner.isAlive(); });
    }

    /// `co_await signal` waits for the next emission.
    auto operator co_await() requires std::is_void_v<Result> {
        struct Awaiter {
            BasicSignal* signal;

            bool await_ready() const { return false; }
            void await_suspend(Task::Handle task) const { signal->resumeOnce(task); }
            void await_resume() const {}
        };
        return Awaiter{this};
    }

private:
    struct Slot {
        Lifetime owner;
        std::function<Result(Args...)> listener;
    };

    struct Emission {
        BasicSignal& signal;

        explicit Emission(BasicSignal& emitting) : signal(emitting) { ++signal.depth_; }
        ~Emission() {
            --signal.depth_;
            signal.dropDeadSlots();
        }
    };

    Connection add(const Lifetime& owner, std::function<Result(Args...)> listener) {
        dropDeadSlots();
        const auto slot = std::make_shared<Slot>(Slot{owner, std::move(listener)});
        slots_.push_back(slot);
        return Connection(std::shared_ptr<Lifetime>(slot, &slot->owner));
    }

    void resumeOnce(Task::Handle task) {
        Connection connection = add(Task::ownerOf(task), {});
        Slot& slot = *slots_.back();
        Callback resume = Task::resumer(task, [connection]() mutable { connection.disconnect(); });
        slot.listener = [connection, resume](Args...) mutable {
            connection.disconnect();
            resume();
        };
    }

    void dropDeadSlots() {
        if (depth_ == 0)
            std::erase_if(slots_, [](const auto& slot) { return !slot->owner.isAlive(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    int depth_ = 0;
};

template <class... Args>
using Signal = BasicSignal<void, Args...>;

/// An event that a listener consumes by answering true.
template <class Event>
using InputSignal = BasicSignal<bool, const Event&>;

} // namespace kipzo
