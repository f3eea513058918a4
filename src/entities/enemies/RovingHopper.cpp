/*
 * Supplies the speed, the range and the shared moves of hoppers that travel sideways.
 */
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
    // Exactly zero, which is what `regainSpeed` looks for; a hopper still moving keeps its speed.
    vx = 0;
    vy = 2 * vyMax;
}

void RovingHopper::turnBack() {
    turnAbout();
    // Keeps the direction but resets the size: -100 becomes -`vxMax`.
    vx = std::copysign(vxMax, vx);
}

void RovingHopper::regainSpeed() {
    if (vx == 0)
        vx = vxMax * facing();
}

} // namespace kipzo
