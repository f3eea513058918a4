/*
 * Sends a bubble off at a constant velocity that its constructor fixes, and drops it after three
 * seconds, the last 750 ms of them a fade.
 */
#include "entities/bosses/frog/BossFrogFire.hpp"

#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

constexpr float speed = 450 * mapScale;
constexpr float radius = 35 * mapScale;
constexpr float bubbleRadius = 105;

} // namespace

BossFrogFire::BossFrogFire(LevelMap& levelMap, Vec2 start, Vec2 direction)
    : Entity(levelMap, EntityKind::EnemyFire), velocity(direction.normalized() * speed) {
    setPosition(start);
    dam = 30;
    SpineObject& bubble = insert(map.makeSpine("bubble_spawn_frog_spine"));
    // Shrinks the picture to a third, times the map scale, so that it matches the body's radius.
    bubble.scale(radius / bubbleRadius);
    bubble.play();
    addCircleBody(*this, radius, PhysicFilterData::Fire);
    transitionTo({.alpha = 0, .time = 750ms, .delay = 2250ms}).then([this] { needRemove = true; });
}

} // namespace kipzo
