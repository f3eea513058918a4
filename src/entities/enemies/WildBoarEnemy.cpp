/*
 * Adapts the mummy's charge by timings, sounds and a spear that is out only from `attack` until
 * `action`. Death runs as a sequence that collapses, fades, drops the item and then lies in wait.
 */
#include "entities/enemies/WildBoarEnemy.hpp"

namespace kipzo {

namespace {

constexpr int fullHp = 2;

} // namespace

WildBoarEnemy::WildBoarEnemy(LevelMap& levelMap, const LevelNode& node) : MummyEnemy(levelMap, node) {
    hp = fullHp;
    timeAction = noPause;
    timeDie = 2s;
    timeAttacked = 2s;
    soundAttack = "m39";
    soundAttacked = "m38";
    soundDeath = "md10";
    soundRespawn = "mr3";
}

void WildBoarEnemy::attack() {
    MummyEnemy::attack();
    haveSpear = true;
}

void WildBoarEnemy::action() {
    haveSpear = false;
    MummyEnemy::action();
}

Task WildBoarEnemy::onDeath(DeathOptions options) {
    co_await collapse(options.delay, Achievement::MEAT_EATER);
    co_await fadeOut();
    dropItem();
    lieInWait();
}

void WildBoarEnemy::respawn(float dx) {
    // Undoes the fade and moves it home before `rise`, which is handed the full hit points again.
    alpha = 1;
    setPosition({initX, initY});
    count(Achievement::HOGGY_AMBUSH);
    rise(dx, 5s, fullHp);
}

} // namespace kipzo
