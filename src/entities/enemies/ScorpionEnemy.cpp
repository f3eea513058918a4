/*
 * Patrols without a real pause and answers a hit that it survives with a spell behind its spikes.
 * `strikeBack` runs on `timer` and ends in `resumePatrol`, which puts the spikes away.
 */
#include "entities/enemies/ScorpionEnemy.hpp"

namespace kipzo {

ScorpionEnemy::ScorpionEnemy(LevelMap& levelMap, const LevelNode& node) : HorizontalEnemy(levelMap, node) {
    hp = 2;
    // Replaces whatever the level gave, since the base constructor has already read it.
    timeAttack = 5s;
    timeAction = noPause;
    addExtraState(node, "onAction3");
}

void ScorpionEnemy::onAttacked(Entity& attacker) {
    if (guardsAgainst(attacker))
        return;
    isAction = false;
    if (!takeHit(attacker))
        timer = strikeBack();
    else if (diveTest(attacker))
        dieOnScreen();
    else
        onDeath({.delay = 750ms});
}

Task ScorpionEnemy::strikeBack() {
    playSound("m20");
    showState("onAttacked", true);
    co_await wait(500ms);

    returnToPlay();
    playSound("m21");
    showState("onAction2", true);
    isAttacking = true;
    // The spear is out for 1 + 5 + 1 seconds, during which `guardsAgainst` turns most hits away
    // and `isAttacking` keeps it standing.
    haveSpear = true;
    co_await wait(1s);
    showState("attack");
    co_await wait(timeAttack);
    showState("onAction3", true);
    co_await wait(1s);

    // Hands back the hits that are left, so the first one still counts.
    resumePatrol(hp);
}

} // namespace kipzo
