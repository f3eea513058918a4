/*
 * Alternates sitting and hopping, and on death stays in the map so that it can return. `lieDead`
 * replaces the base's `onDeath` and leads through `lieInWait` and `checkRespawn` to `respawn`.
 */
#include "entities/enemies/GroundEnemy.hpp"

namespace kipzo {

GroundEnemy::GroundEnemy(LevelMap& levelMap, const LevelNode& node) : RovingHopper(levelMap, node) {
    dam = 35;
    vx = 200 * mapScale;
    vyMax = 400 * mapScale;
    ay = 500 * mapScale;
    soundDeath = "md4";
    soundRespawn = "mr2";
}

void GroundEnemy::update(float dt, Millis time) {
    if (!checkRespawn())
        RovingHopper::update(dt, time);
}

void GroundEnemy::jump() {
    windUp("onAction", 200ms);
}

void GroundEnemy::thinkOnPlatform() {
    isThinking = true;
    showState("normal", true);
    timer = sit();
}

Task GroundEnemy::sit() {
    co_await wait(1500ms);
    // The turn comes before the hop, so that the next jump already leads back towards home.
    if (isPastEnd(moveRange))
        turnBack();
    regainSpeed();
    jump();
}

void GroundEnemy::die(Ending ending) {
    lieDead(ending == Ending::FlungAtScreen);
}

// `needRemove` is never set here, since the same object is revived later. Each death therefore
// rewards and drops anew.
Task GroundEnemy::lieDead(bool isFlung) {
    recordKill(Achievement::RIBBIT_FROG);
    if (isFlung)
        flingAtScreen();
    else
        showState("onDeath", true);
    giveSkillEnergy();
    playDeathSound();
    co_await wait(isFlung ? onScreenTime : 2000ms);

    if (!isFlung)
        showDeathEffect();
    dropItem();
    lieInWait();
}

void GroundEnemy::respawn(float) {
    playSound(soundRespawn);
    showState("onRespawn", true);
    // It stays disabled through these four seconds, then sits for its usual pause before the first
    // hop.
    after(4s, [this] {
        revive(1);
        thinkOnPlatform();
    });
}

} // namespace kipzo
