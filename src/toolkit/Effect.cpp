/*
 * Animates scale, opacity, rotation and position with transitions, the longer effects being
 * coroutines that await one step after another. The static effects need no stored state. The
 * others use a record for each object, found through memoryOf, with the running spring, its
 * resting scale and the last jolt direction, so that a new call can stop or build on an earlier
 * one.
 */
#include "toolkit/Effect.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

namespace {

constexpr float startScale = 0.1f;

Task popIn(DisplayObject& object, Millis time) {
    constexpr float overshoot = 1.2f;
    const float xScale = object.xScale;
    const float yScale = object.yScale;
    // The sign is kept so that a mirrored object stays mirrored: an xScale of -2 goes to -0.1,
    // then -2.4, then -2.
    object.xScale = xScale > 0 ? startScale : -startScale;
    object.yScale = yScale > 0 ? startScale : -startScale;
    co_await object.transitionTo({.xScale = overshoot * xScale,
                                  .yScale = overshoot * yScale,
                                  .time = 0.25 * time,
                                  .tag = Effect::popInTag});
    co_await object.transitionTo(
        {.xScale = xScale, .yScale = yScale, .time = 0.75 * time, .tag = Effect::popInTag});
}

Task spring(DisplayObject& object, float restingScale, Millis stepTime) {
    constexpr float tallHeight = 120;
    // Measured before the object is shrunk below.
    const float amplitude = object.contentHeight() > tallHeight ? 0.1f : 0.2f;
    // With an amplitude of 0.2 the scales are 1.2, 0.95, 1.1 and 1 times the resting scale.
    const std::array swings{amplitude, -amplitude / 4, amplitude / 2, 0.f};
    object.setScale(startScale);
    for (const float swing : swings)
        co_await Effect::zoom(object, (1 + swing) * restingScale, stepTime);
}

constexpr std::array<Vec2, 4> quadrants{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

Task jolt(DisplayObject& object, int& lastQuadrant, int steps, Millis stepTime, int min, int max,
          float unit) {
    Random& random = object.engine().random;
    const Vec2 origin = object.position();
    // Makes steps - 1 jolts and leaves the last step for the way back: 5 steps are 4 jolts and a
    // return.
    for (int step = 1; step < steps; ++step) {
        const int drawn = random.integer(0, 3);
        // A quadrant drawn twice running becomes the next one, so no jolt goes the same way as the
        // one before.
        lastQuadrant = drawn == lastQuadrant ? (drawn + 1) % 4 : drawn;
        const float dx = quadrants[lastQuadrant].x * unit * random.integer(min, max);
        const float dy = quadrants[lastQuadrant].y * unit * random.integer(min, max);
        co_await object.transitionTo({.x = origin.x + dx, .y = origin.y + dy, .time = stepTime});
    }
    co_await object.transitionTo({.x = origin.x, .y = origin.y, .time = stepTime});
}

Task sway(DisplayObject& object, Vec2 stretched, Vec2 relaxed) {
    static constexpr Easing paces[] = {easing::linear, easing::inQuad, easing::outQuad};
    Engine& engine = object.engine();
    // Has no end of its own, so whoever awaits it does not get past it.
    for (;;) {
        engine.reseedFromClock();
        const Easing outward = engine.random.pick(paces);
        const Easing back = engine.random.pick(paces);
        co_await object.transitionTo(
            {.xScale = stretched.x, .yScale = stretched.y, .time = 750ms, .easing = outward});
        co_await object.transitionTo(
            {.xScale = relaxed.x, .yScale = relaxed.y, .time = 500ms, .easing = back});
    }
}

} // namespace

Transition Effect::zoom(DisplayObject& object, float scale, Millis time, Easing easing) {
    return object.transitionTo({.scale = scale, .time = time, .easing = easing});
}

Transition Effect::fade(DisplayObject& object, float alpha, Millis time, Easing easing) {
    return object.transitionTo({.alpha = alpha, .time = time, .easing = easing});
}

Transition Effect::rotate(DisplayObject& object, float rotation, Millis time) {
    return object.transitionTo({.rotation = rotation, .time = time, .easing = easing::inQuad});
}

Task Effect::wobble(DisplayObject& object, Vec2 stretched, Vec2 relaxed) {
    return sway(object, stretched * object.xScale, relaxed * object.xScale);
}

Task Effect::zoomInAppear(DisplayObject& object, Millis time) {
    memoryOf(object).currentEffect.cancel();
    return popIn(object, time);
}

Task Effect::elasticZoom(DisplayObject& object, Millis stepTime) {
    Memory& memory = memoryOf(object);
    memory.currentEffect.cancel();
    // Remembered once, because a zoom cut short leaves the object at a passing scale that must not
    // become its resting scale.
    if (!memory.elasticScale)
        memory.elasticScale = object.xScale;
    return memory.currentEffect = spring(object, *memory.elasticScale, stepTime);
}

Task Effect::shake(DisplayObject& object, int steps, Millis stepTime, int min, int max, float unit) {
    object.engine().reseedFromWallClock();
    return jolt(object, memoryOf(object).lastQuadrant, steps, stepTime, min, max, unit);
}

Effect::Memory& Effect::memoryOf(DisplayObject& object) {
    // Records of destroyed objects go first. Being list nodes, the others stay where they are, so
    // references into them, such as the one jolt holds, survive additions and removals.
    memories_.remove_if([](const Memory& memory) { return !memory.object; });
    for (Memory& memory : memories_)
        if (memory.object.get() == &object)
            return memory;
    return memories_.emplace_back(Memory{.object = object});
}

} // namespace kipzo
