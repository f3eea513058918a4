/*
 * Sends a bomb from the thrower's place along the given angle, and swaps it for a patch of fire at
 * the first contact that `hasLanded` accepts.
 */
#include "entities/bosses/pumpkin/PumpkinFireBall.hpp"

#include "entities/bosses/pumpkin/PumpkinFireLand.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

PumpkinFireBall::PumpkinFireBall(LevelMap& levelMap, const Entity& thrower, float angle)
    : EnemyShot(levelMap, {.picture = "pumpkin_bomp",
                           .position = thrower.position(),
                           .scale = {thrower.xScale, thrower.yScale},
                           .velocity = velocityAt(angle, speed),
                           .gravity = gravity,
                           .spin = 250,
                           .dam = 50}) {}

void PumpkinFireBall::collision(const Contact& contact) {
    if (!hasLanded(contact))
        return;
    isDisabled = true;
    // The bomb is only marked for removal, so its place and scales can still be read for the
    // patch.
    needRemove = true;
    map.spawn<PumpkinFireLand>(Vec2{x, y - 55 * mapScale}, Vec2{xScale, yScale});
    playSound("b6");
}

} // namespace kipzo
