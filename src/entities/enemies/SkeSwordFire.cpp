/*
 * Launches a sword at fixed speed under gravity, with a limit on how steeply it may start. On a
 * strike it bursts and fades; otherwise it is removed after 5 seconds.
 */
#include "entities/enemies/SkeSwordFire.hpp"

namespace kipzo {

namespace {

constexpr float swordSpeed = 800 * mapScale;
constexpr float steepestAngle = 55;

Vec2 launchVelocity(Vec2 aim, float xScale) {
    // A hero straight above would divide by zero, so that case takes the steepest angle.
    const float angle = aim.x == 0 ? steepestAngle : toDegrees(std::atan(std::abs(aim.y / aim.x)));
    // Aim (100, -100) gives 45 degrees, about 566 each way before the scale. Aim (10, -100) is 84
    // degrees and is cut to 55, about 459 across and 655 up.
    const Vec2 size = velocityAt(std::min(angle, steepestAngle), swordSpeed);
    return {xScale > 0 ? size.x : -size.x, aim.y > 0 ? size.y : -size.y};
}

} // namespace

SkeSwordFire::SkeSwordFire(LevelMap& levelMap, Vec2 start, Vec2 aim, Vec2 scales)
    : EnemyShot(levelMap, {.picture = "skeleton_normal_sword.png",
                           .position = start,
                           .scale = scales,
                           .velocity = launchVelocity(aim, scales.x),
                           .gravity = 800 * mapScale,
                           .spin = 1000,
                           .dam = 30}) {
    after(5s, [this] { needRemove = true; });
}

void SkeSwordFire::collision(const Contact& contact) {
    if (!hasStruck(contact))
        return;
    isDisabled = true;
    showBurst(1.5f);
    fadeAway(500ms);
}

} // namespace kipzo
