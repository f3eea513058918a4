/*
 * Runs an enemy to and fro between two ends around its home, optionally on a vertical sine wave.
 * While `isPatrolling` holds, `update` moves it. Beyond an end, `action` sets `isAction` and
 * starts a timed pause, after which `actionDone` turns it and lets it walk again. Hits go through
 * `onAttacked` to a stagger or one of two deaths.
 */
#include "entities/enemies/HorizontalEnemy.hpp"

#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

// A value from the level is scaled twice but the fallback once: 100 in the level gives 100 *
// mapScale * mapScale, a missing one 100 * mapScale.
float patrolValue(const LevelNode& node, std::string_view key, float fallback) {
    const auto given = node.extraDatas.number(key);
    return (given ? *given * mapScale : fallback) * mapScale;
}

} // namespace

HorizontalEnemy::HorizontalEnemy(LevelMap& levelMap, const LevelNode& node)
    : Enemy(levelMap, node), vxMax(patrolValue(node, "velocity", 100)),
      moveRange(patrolValue(node, "moveRange", 125)),
      timeAction(node.extraDatas.seconds("timeAction").value_or(1s)),
      timeAttack(node.extraDatas.seconds("timeAttack").value_or(500ms)) {
    dam = 30;
    vx = vxMax;
    // The wave's pace comes from the range, so there is none without one.
    if (const auto amplitude = node.extraDatas.number("moveY"); amplitude && moveRange != 0) {
        moveY = *amplitude * mapScale;
        // One full wave for each `moveRange` travelled at `vxMax`: at speed 100 and range 200, one
        // every 2 seconds. A zero range would divide by zero.
        wFly_ = 2 * pi * vxMax / moveRange;
    }
    if (node.extraDatas.isTrue("negative"))
        turnAbout();
    startDelayed(node);
}

void HorizontalEnemy::update(float dt, Millis) {
    if (!isPatrolling())
        return;
    // Tested before the step, so the pause begins on the update after the one that crosses the
    // end.
    const bool hasArrived = isPastEnd(moveRange);
    x += vx * dt;
    if (moveY) {
        deltaTimeFly_ += dt;
        y = initY + *moveY * std::sin(wFly_ * deltaTimeFly_);
    }
    if (hasArrived)
        action();
}

void HorizontalEnemy::action() {
    isAction = true;
    showState("onAction", true);
    timer = pauseAtEnd();
}

Task HorizontalEnemy::pauseAtEnd() {
    co_await wait(timeAction);
    if (moveY) {
        // Phase and height go back together. With the phase alone reset, y would jump on the next
        // update, as sin(0) puts it at `initY`.
        deltaTimeFly_ = 0;
        y = initY;
    }
    actionDone();
}

void HorizontalEnemy::actionDone() {
    showState("normal");
    // Flipped before `walkOn`, which takes the sign of the speed from the facing.
    xScale = -xScale;
    walkOn();
    isAction = false;
}

bool HorizontalEnemy::guardsAgainst(const Entity& attacker) const {
    // Null for an attacker that is not the hero, which leaves only the explosion test to break the
    // guard.
    const auto* hero = dynamic_cast<const Player*>(&attacker);
    return haveSpear && attacker.entity != EntityKind::Explosion && !(hero && hero->onSuperPower);
}

void HorizontalEnemy::onAttacked(Entity& attacker) {
    if (wardsOff(attacker))
        return;
    if (!takeHit(attacker)) {
        stagger();
    } else if (haveSpear && checkHasState("onScreen")) {
        countOnScreenDeath();
        showState("onScreen");
        onDeath({.delay = onScreenTime, .noDeathState = true, .silent = true});
    } else {
        onDeath({.delay = 750ms});
    }
}

Task HorizontalEnemy::stagger() {
    playSound(soundAttacked);
    showState("onAttacked", true);
    co_await wait(1s);
    // A flag still set here means that the hit fell into a pause at an end, so the turn due after
    // that pause is made now.
    if (std::exchange(isAction, false))
        turnAbout();
    returnToPlay();
    showState("normal");
}

void HorizontalEnemy::resumePatrol(int hits) {
    revive(hits);
    isAction = false;
    isAttacking = false;
    showState("normal");
}

} // namespace kipzo
