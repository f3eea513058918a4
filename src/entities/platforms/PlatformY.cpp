/*
 * Moves up and down with a rest at each end, and sways in x if shakeRange is given. Only the
 * vertical range ends a leg, and the rest stops the sway as well.
 */
#include "entities/platforms/PlatformY.hpp"

namespace kipzo {

PlatformY::PlatformY(LevelMap& levelMap, const LevelNode& node)
    : MovingPlatform(levelMap, node, 1000ms),
      moveRange_(node.extraDatas.number("moveRange").value_or(150) * mapScale),
      shakeRange_(node.extraDatas.number("shakeRange")) {
    vx = shakeRange_ ? 50 * mapScale : 0;
    vy = node.extraDatas.number("velocity").value_or(100) * mapScale;
}

void PlatformY::update(float dt, Millis) {
    if (isDisabled)
        return;
    translate(Vec2{vx, vy} * dt);
    // The sway turns at once, without a rest, and keeps its direction across the vertical turns.
    if (shakeRange_ && hasReached(x - initX, vx, *shakeRange_))
        vx = -vx;
    if (!hasReached(y - initY, vy, moveRange_))
        return;
    isDisabled = true;
    after(timeDelay, [this] {
        vy = -vy;
        isDisabled = false;
    });
}

} // namespace kipzo
