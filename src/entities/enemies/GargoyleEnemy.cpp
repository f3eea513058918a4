/*
 * Answers a slam with death and other hits that get past its guard with a timed rage, without
 * reading `hp`.
 */
#include "entities/enemies/GargoyleEnemy.hpp"

namespace kipzo {

GargoyleEnemy::GargoyleEnemy(LevelMap& levelMap, const LevelNode& node)
    : HorizontalEnemy(levelMap, node), originVxMax_(vxMax) {
    timeAttack = 4s;
}

void GargoyleEnemy::actionDone() {
    xScale = -xScale;
    walkOn();
}

void GargoyleEnemy::onAttacked(Entity& attacker) {
    if (guardsAgainst(attacker))
        return;
    // This also cancels a rage still running in `timer`, so its end can't change the state of a
    // dying enemy.
    takeOutOfPlay();
    if (attacker.isSlamming())
        onDeath({.delay = 750ms});
    else
        timer = rage();
}

Task GargoyleEnemy::rage() {
    playSound(soundAttacked);
    count(Achievement::JUMP_ON_IT);
    showState("onAttacked", true);
    co_await wait(200ms);
    returnToPlay();
    setAngry(true);
    co_await wait(timeAttack);
    setAngry(false);
}

void GargoyleEnemy::setAngry(bool isAngry) {
    haveSpear = isAngry;
    // Scaling the stored speed, not the current one, keeps repeated rages from adding up: 100
    // becomes 150, then 100 again.
    vxMax = originVxMax_ * (isAngry ? 1.5f : 1);
    walkOn();
    showState(isAngry ? "attack" : "normal");
}

} // namespace kipzo
