#pragma once

#include "engine/Actor.hpp"

#include <optional>

namespace kipzo {

class Entity;
class SpineObject;

/// The handle of a timer of the world update loop. Every operation is harmless on an empty or finished one.
class FrameTimer {
public:
    FrameTimer() = default;

    void cancel();
    bool isPending() const;

    bool await_ready() const { return false; }
    void await_suspend(Task::Handle task) const;
    void await_resume() const {}

private:
    friend class ObjectUtils;
    struct State;
    explicit FrameTimer(std::weak_ptr<State> state) : state_(std::move(state)) {}

    std::weak_ptr<State> state_;
};

/// Whether the loop skips a skeleton that is off the screen. It always skips a hidden one.
enum class Culling { On, Off };

/// The world update loop of a level. While it runs, each frame it removes the entities that have set
/// `needRemove`, fires due frame timers, steps the skeletons and updates the entities. Whatever is removed
/// from the display leaves its lists by itself, and anything may be added or removed from inside a pass.
class ObjectUtils : public Actor {
public:
    using Actor::Actor;

    void addObject(Entity& object);
    void removeObject(const Entity& object);
    void addSpine(SpineObject& animation, Culling culling = Culling::On);
    void removeSpine(const SpineObject& animation);

    /// Fires after the delay and then on every frame, `loop` times in all or, with 0, until it is cancelled.
    FrameTimer addTimer(const Owner& owner, Millis delay, Callback callback, int loop = 1);

    /// The first frame after a start has no elapsed time, and frame timers go on as if there had been no
    /// stop.
    void startUpdate();
    void stopUpdate();
    bool isRunning() const { return listener_.isConnected(); }
    void clearObject();

private:
    struct Spine {
        Ref<SpineObject> animation;
        Culling culling;
    };

    void updateWorld(const FrameEvent& frame);
    void removeFinished();
    void fireTimers(Millis now);

    std::vector<Ref<Entity>> allObjects_;
    std::vector<Spine> allSpines_;
    std::vector<std::shared_ptr<FrameTimer::State>> tableTimers_;
    Connection listener_;
    std::optional<Millis> currentTime_;
    std::optional<Millis> pauseTime_;
};

} // namespace kipzo
