/*
 * Replaces the stagger of a snail with a counter-attack: after a short reel it stands still behind
 * its spear, then patrols again.
 */
#include "entities/enemies/SnailEnemy2.hpp"

namespace kipzo {

SnailEnemy2::SnailEnemy2(LevelMap& levelMap, const LevelNode& node) : SnailEnemy(levelMap, node) {
    // Both are set, so that it also comes back from death with two hits.
    hp = baseHp = 2;
    soundDeath = "md1";
}

Task SnailEnemy2::survive() {
    playSound(soundAttacked);
    showState("onAttacked", true);
    co_await wait(650ms);

    returnToPlay();
    showState("attack", true);
    playSound("m2");
    isAttacking = true;
    haveSpear = true;
    co_await wait(timeAttack);

    resumePatrol(hp);
}

} // namespace kipzo
