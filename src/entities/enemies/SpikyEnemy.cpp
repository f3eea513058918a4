/*
 * Keeps its spear out from the start and sorts hits by one question, whether the attacker is
 * slamming. Other hits start a timed curl, during which `isAttacking` stops the patrol.
 */
#include "entities/enemies/SpikyEnemy.hpp"

namespace kipzo {

SpikyEnemy::SpikyEnemy(LevelMap& levelMap, const LevelNode& node) : HorizontalEnemy(levelMap, node) {
    haveSpear = true;
    timeAttack = 4s;
}

void SpikyEnemy::onAttacked(Entity& attacker) {
    isAction = false;
    if (attacker.isSlamming()) {
        takeOutOfPlay();
        count(Achievement::SPIKY_FEARER);
        onDeath({.delay = 1500ms});
        return;
    }
    playSound(soundAttacked);
    count(Achievement::WATCH_YOUR_STEP);
    // A hit during the curl does not prolong it: one after 3 seconds still leaves 1.
    if (!isAttacking) {
        // A pause at an end may be running; its `actionDone` would turn it and show "normal" in
        // the middle of the curl.
        timer.cancel();
        timer = curlUp();
    }
}

Task SpikyEnemy::curlUp() {
    showState("onAttacked", true);
    isAttacking = true;
    co_await wait(timeAttack);
    isAttacking = false;
    showState("normal");
}

} // namespace kipzo
