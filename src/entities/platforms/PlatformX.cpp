/*
 * Moves at a steady speed, rests at each end and turns round.
 */
#include "entities/platforms/PlatformX.hpp"

namespace kipzo {

PlatformX::PlatformX(LevelMap& levelMap, const LevelNode& node)
    : MovingPlatform(levelMap, node, 1000ms),
      moveRange_(node.extraDatas.number("moveRange").value_or(150) * mapScale) {
    vx = node.extraDatas.number("velocity").value_or(100) * mapScale;
    face(vx);
}

void PlatformX::update(float dt, Millis) {
    if (isDisabled)
        return;
    x += vx * dt;
    if (!hasReached(x - initX, vx, moveRange_))
        return;
    // The speed turns only after the rest. hasReached() looks at its sign, so an overshoot does
    // not end the new leg at once.
    isDisabled = true;
    after(timeDelay, [this] {
        vx = -vx;
        face(vx);
        isDisabled = false;
    });
}

} // namespace kipzo
