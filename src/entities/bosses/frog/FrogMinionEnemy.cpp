/*
 * Runs a minion that is reused from wave to wave: it is enlisted and hidden, then placed by
 * initParam, let go by release, and hidden again by vanish. Every death ends in a report to the
 * boss, which waits for it before going on.
 */
#include "entities/bosses/frog/FrogMinionEnemy.hpp"

#include "engine/Engine.hpp"
#include "entities/bosses/frog/GiantFrogBoss.hpp"

namespace kipzo {

FrogMinionEnemy::FrogMinionEnemy(LevelMap& levelMap, const LevelNode& node) : GroundEnemy(levelMap, node) {
    Random& random = engine().random;
    vxMax = static_cast<float>(random.integer(175, 225)) * mapScale;
    vyMax = static_cast<float>(random.integer(300, 350)) * mapScale;
    moveRange = 250 * mapScale;
    canOnScreen = false;
    vx = vy = 0;
    showState("attack");
    if (random.integer(0, 50) <= 25)
        xScale = -xScale;
}

void FrogMinionEnemy::enlist(GiantFrogBoss& boss) {
    boss_ = boss;
    hideAway();
}

void FrogMinionEnemy::initParam(Vec2 place) {
    // Clears what the last wave left behind, including the old home, so the next landing sets a
    // new one.
    timer.cancel();
    hasHome_ = false;
    isThinking = isDropping = false;
    isDisabled = true;
    vx = vy = 0;
    hp = 1;
    setPosition(place);
    alpha = 1;
    show();
    showState("attack");
}

void FrogMinionEnemy::update(float dt, Millis time) {
    HoppingEnemy::update(dt, time); // NOLINT(bugprone-parent-virtual-call): it has no beat to keep to
    if (!isDisabled && y > 0) {
        takeOutOfPlay();
        vanish();
    }
}

void FrogMinionEnemy::collisionWithPlatform() {
    // Only the first landing stores a home and starts the walk; later ones go straight to the base
    // class.
    if (!std::exchange(hasHome_, true)) {
        initX = x;
        initY = y;
        vx = vxMax * facing();
    }
    GroundEnemy::collisionWithPlatform();
}

Task FrogMinionEnemy::vanish() {
    showState("onDeath", true);
    playDeathSound();
    co_await wait(1s);
    showDeathEffect(1);
    co_await fadeOut();
    dropItem();
    // Must come before the report, since the boss counts the minions that are still visible.
    hide();
    if (boss_)
        boss_->checkAliveMinions();
}

} // namespace kipzo
