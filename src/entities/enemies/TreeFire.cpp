/*
 * Launches a shot whose direction comes from the sign of the x scale, and ends it at a strike or
 * when its time is up.
 */
#include "entities/enemies/TreeFire.hpp"

namespace kipzo {

TreeFire::TreeFire(LevelMap& levelMap, Vec2 start, Vec2 scales, float headRotation)
    : EnemyShot(levelMap, {.picture = "canon_bullet.png",
                           .position = start,
                           .scale = scales,
                           .velocity = {std::copysign(850 * mapScale, scales.x), 0},
                           .spin = std::copysign(0.5f, scales.x),
                           .filter = PhysicFilterData::Fire}) {
    fireType = "CoconutFire";
    rotation = -facing() * headRotation;
    // 750 ms of flight and 250 ms of fading make up the second.
    after(750ms, [this] { fadeAway(250ms); });
}

void TreeFire::collision(const Contact& contact) {
    if (!hasStruck(contact))
        return;
    isDisabled = true;
    playSound("m12");
    showBurst(1);
    needRemove = true;
}

} // namespace kipzo
