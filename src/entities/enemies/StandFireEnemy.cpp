/*
 * Drives an enemy that turns to the hero and shoots in bursts. `update` runs each frame and, with
 * the hero in range, starts `attack` whenever `timer` is idle. One `attack` fires one shot, so
 * `numFire_` carries the burst from task to task, and only the last shot leads into the rest.
 */
#include "entities/enemies/StandFireEnemy.hpp"

#include "entities/enemies/TreeFire.hpp"
#include "level/LevelMap.hpp"

#include <fmt/format.h>

namespace kipzo {

namespace {

constexpr float eyeHeight = 20 * mapScale;
/// In the head's coordinates.
constexpr Vec2 firePoint{60, 0};

} // namespace

StandFireEnemy::StandFireEnemy(LevelMap& levelMap, const LevelNode& node)
    : Enemy(levelMap, node), head_(part("head")),
      detectRange_(node.extraDatas.number("detectRange").value_or(600) * mapScale),
      level_(static_cast<int>(node.extraDatas.number("level").value_or(1))) {
    dam = 35;
    soundDeath = "md3";
    setSkin(fmt::format("skill{}", level_));
}

void StandFireEnemy::update(float, Millis) {
    const auto offset = toHero();
    if (isDisabled || isAttacking_ || !offset)
        return;
    face(offset->x > 0 ? 1 : -1);
    if (std::hypot(offset->x, offset->y + eyeHeight) < detectRange_) {
        if (!timer.isRunning())
            timer = attack();
    } else if (numFire_ > 0) {
        // A hero who leaves the range cancels the count, so the next burst is a full one.
        numFire_ = 0;
        showState("normal");
    }
}

Task StandFireEnemy::attack() {
    showState("attack", true);
    playSound("m10");
    co_await wait(500ms);
    fire();
    // With `level_` 3 the count goes 1, 2, 3: the first two shots end after 250 ms and let
    // `update` start another, and the third falls through to the rest.
    if (++numFire_ < level_) {
        co_await wait(250ms);
        co_return;
    }

    numFire_ = 0;
    isAttacking_ = true;
    co_await wait(1500ms);
    showState("normal");
    co_await wait(1750ms);
    isAttacking_ = false;
}

void StandFireEnemy::fire() {
    map.spawn<TreeFire>(map.contentToLocal(head_->localToContent(firePoint)), Vec2{xScale, yScale},
                        head_->rotation);
}

void StandFireEnemy::onAttacked(Entity& attacker) {
    // A hit during the rest lifts the ban on turning, but no shot starts until `timer` has run
    // out.
    if (std::exchange(isAttacking_, false))
        head_->rotation = 0;
    if (takeHit(attacker))
        onDeath({.delay = 750ms});
}

} // namespace kipzo
