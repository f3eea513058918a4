/*
 * Waits for the hero until it is sprung, then works out its own fall each frame, which ends by
 * timeout in `spring` or by contact in `burst`; both lead to `rearm`.
 */
#include "entities/enemies/DropEnemy.hpp"

namespace kipzo {

DropEnemy::DropEnemy(LevelMap& levelMap, const LevelNode& node) : TrapEnemy(levelMap, node) {
    vyMax = 250 * mapScale;
    ay = 1000 * mapScale;
    noPlayerJump = true;
}

void DropEnemy::update(float dt, Millis) {
    if (isDisabled)
        return;
    if (!isSprung)
        return watchHero();
    // Not `fly`: however far it falls, it comes back.
    vy += ay * dt;
    y += vy * dt;
}

Task DropEnemy::spring() {
    showState("normal");
    playSound("m40");
    isSprung = true;
    // The fall starts at speed rather than from rest: 250 grows to 350 after a tenth of a second,
    // both times `mapScale`.
    vy = vyMax;
    co_await wait(3500ms);
    co_await fadeOut();
    isDisabled = true;
    setBodyActive(false);
    rearm("normal");
}

void DropEnemy::collision(const Contact& contact) {
    // `burst` disables it at once but its body goes a tick later, so this check stops a second
    // contact from bursting it again.
    if (contact.began() && !isDisabled)
        burst();
}

Task DropEnemy::burst() {
    takeOutOfPlay();
    playSound("m41");
    showState("attack", true);
    co_await wait(1500ms);
    alpha = 0;
    rearm("normal");
}

} // namespace kipzo
