#include "entities/enemies/RovingHopper.hpp"

namespace kipzo {

RovingHopper::RovingHopper(LevelMap& levelMap, const LevelNode& node)
    : HoppingEnemy(levelMap, node), moveRange(node.extraDatas.number("moveRange").value_or(200) * mapScale) {
    vy = 400 * mapScale;
    startDelayed(node);
}

void RovingHopper::stun() {
    playSound(soundAttacked);
    showState("stun", true);
    vx = 0;
    vy = 2 * vyMax;
}

bool RovingHopper::isPastEnd() const {
    const float offset = x - initX;
    return (vx > 0 && offset > moveRange) || (vx < 0 && offset < -moveRange);
}

void RovingHopper::turnAbout() {
    vx = vx < 0 ? vxMax : -vxMax;
    xScale = -xScale;
}

void RovingHopper::regainSpeed() {
    if (vx == 0)
        vx = vxMax * facing();
}

} // namespace kipzo
