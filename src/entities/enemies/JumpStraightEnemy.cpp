/*
 * Alternates between watching for the hero and flying, as `isSprung` tells. `isDisabled` halts
 * both during the wind-up and while it fades after meeting the hero.
 */
#include "entities/enemies/JumpStraightEnemy.hpp"

namespace kipzo {

JumpStraightEnemy::JumpStraightEnemy(LevelMap& levelMap, const LevelNode& node) : TrapEnemy(levelMap, node) {
    vyMax = 500 * mapScale;
    ay = 250 * mapScale;
}

void JumpStraightEnemy::update(float dt, Millis) {
    if (isDisabled)
        return;
    if (isSprung)
        fly(dt);
    else
        watchHero();
}

Task JumpStraightEnemy::spring() {
    isDisabled = true;
    showState("attack");
    co_await wait(500ms);
    isDisabled = false;
    // Set only after the wind-up, so that `update` goes straight from standing still to `fly`.
    isSprung = true;
    // Upwards is negative. 500 against 250 would peak after 2 seconds, 500 units up before the
    // scale.
    vy = -vyMax;
}

void JumpStraightEnemy::collisionWithPlayer(Player&, const Contact&) {
    vanish();
}

Task JumpStraightEnemy::vanish() {
    isDisabled = true;
    co_await fadeOut();
    setBodyActive(false);
    rearm("onRespawn");
}

} // namespace kipzo
