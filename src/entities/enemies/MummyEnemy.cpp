/*
 * Adds a charge and a return from death to the patrol. A hero ahead raises the speed until the end
 * of the range, where `action` ends the charge and the usual pause and turn follow. A fatal hit
 * leads through `onDeath` to lying in wait, and `respawn` brings it back by way of `rise`.
 */
#include "entities/enemies/MummyEnemy.hpp"

namespace kipzo {

namespace {

/// A hero nearer than this is on top of it, not ahead.
constexpr float nearestCharge = 50 * mapScale;
constexpr float chargeFactor = 2.5f;

} // namespace

MummyEnemy::MummyEnemy(LevelMap& levelMap, const LevelNode& node) : HorizontalEnemy(levelMap, node) {
    // Drops a wave that the base constructor may have read from the level, so it stays at its
    // height.
    moveY.reset();
    timeDie = 3s;
    soundAttacked = "m28";
    soundDeath = "md8";
    soundRespawn = "mr5";
}

void MummyEnemy::update(float dt, Millis time) {
    if (checkRespawn() || !isPatrolling())
        return;
    if (!isRunning_ && isHeroWithin(respawnRange)) {
        const float dx = toHero()->x;
        // Same signs mean that the hero is ahead: dx -120 and vx -40 give a positive product, dx
        // 120 would not.
        if (dx * vx > 0 && std::abs(dx) > nearestCharge)
            attack();
    }
    HorizontalEnemy::update(dt, time);
}

void MummyEnemy::attack() {
    // Only `vx` changes. `vxMax` keeps the walking pace, which `walkOn` gives back after the turn
    // or a hit.
    vx = chargeFactor * vxMax * facing();
    showState("attack");
    playSound(soundAttack);
    isRunning_ = true;
}

void MummyEnemy::action() {
    isRunning_ = false;
    HorizontalEnemy::action();
}

void MummyEnemy::onAttacked(Entity& attacker) {
    if (wardsOff(attacker))
        return;
    if (takeHit(attacker))
        onDeath({.delay = timeDie});
    else
        reel();
}

Task MummyEnemy::reel() {
    playSound(soundAttacked);
    showState("onAttacked");
    co_await wait(timeAttacked);
    if (std::exchange(isAction, false))
        turnAbout();
    // After any turn, as it reads the facing; it also ends the speed of a charge.
    walkOn();
    returnToPlay();
    showState("normal");
}

Task MummyEnemy::onDeath(DeathOptions options) {
    co_await collapse(options.delay, std::nullopt);
    dropItem();
    // It is not marked for removal, which leaves it there to rise again.
    lieInWait();
}

Task MummyEnemy::collapse(Millis delay, std::optional<Achievement> achievement) {
    // Booked before the wait, so the kill does not depend on the end of the death state.
    recordKill(achievement);
    giveSkillEnergy();
    showState("onDeath", true);
    playDeathSound();
    co_await wait(delay);
    showDeathEffect();
}

void MummyEnemy::respawn(float dx) {
    count(Achievement::MUMMY_REVIVAL);
    rise(dx, 3s, 1);
}

Task MummyEnemy::rise(float dx, Millis time, int hits) {
    face(dx > 0 ? 1 : -1);
    // Gives the speed the sign of the new facing, or it could walk backwards. A `dx` of 0 faces
    // left.
    vx = std::abs(vx) * facing();
    showState("onRespawn", true);
    playSound(soundRespawn);
    co_await wait(time);
    resumePatrol(hits);
}

} // namespace kipzo
