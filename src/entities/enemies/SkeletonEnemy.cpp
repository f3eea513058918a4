#include "entities/enemies/SkeletonEnemy.hpp"

#include "entities/enemies/SkeSwordFire.hpp"
#include "entities/enemies/SkeletonEnemy2.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

constexpr float throwRange = 500 * mapScale;
/// How far above it the hero must be.
constexpr float attackHeight = 75 * mapScale;
/// From its middle to its hand, before its scales.
constexpr float reach = 20;

} // namespace

SkeletonEnemy::SkeletonEnemy(LevelMap& levelMap, const LevelNode& node) : HorizontalEnemy(levelMap, node) {
    hp = 2;
    dam = 45;
    vx = vxMax = 75 * mapScale;
    moveRange = 125 * mapScale;
    timeAction = 1s;
}

void SkeletonEnemy::update(float dt, Millis time) {
    if (isPatrolling() && !didAttack_ && isHeroWithin(throwRange) && toHero()->y < -attackHeight)
        timer = attack(*toHero());
    else
        HorizontalEnemy::update(dt, time);
}

Task SkeletonEnemy::attack(Vec2 aim) {
    isAttacking = true;
    didAttack_ = true;
    haveSpear = true;
    face(aim.x);
    playSound("m11");
    showState("attack", true);
    // On a timer of its own: a sword that is wound up flies, even if a hit ends the attack.
    after(750ms, [this, aim] { throwSword(aim); });
    co_await wait(1500ms);

    face(vx);
    showState("normal");
    isAttacking = false;
}

void SkeletonEnemy::throwSword(Vec2 firstAim) {
    haveSpear = false;
    Vec2 aim = toHero().value_or(firstAim);
    if (aim.x * firstAim.x <= 0)
        aim.x = firstAim.x;
    map.spawn<SkeSwordFire>(position() + Vec2{xScale, -yScale} * reach, aim, Vec2{xScale, yScale});
}

void SkeletonEnemy::action() {
    haveSpear = true;
    if (isHeroWithin(hearingRange))
        playSound("m22");
    HorizontalEnemy::action();
}

void SkeletonEnemy::actionDone() {
    haveSpear = false;
    didAttack_ = false;
    HorizontalEnemy::actionDone();
}

void SkeletonEnemy::onAttacked(Entity& attacker) {
    playSound("m23");
    showState("onAttacked", true);
    if (takeHit(attacker))
        fallApart();
    else
        pullItselfTogether();
}

Task SkeletonEnemy::pullItselfTogether() {
    co_await wait(1750ms);
    // The hit may have found it turned towards the hero; it would walk on backwards.
    if (std::exchange(isAttacking, false))
        face(vx);
    isAction = false;
    returnToPlay();
    showState("normal");
}

Task SkeletonEnemy::fallApart() {
    const float drop = part("root").state("normal").contentHeight() / 4;
    co_await wait(500ms);
    co_await fadeOut();
    showDeathEffect();
    map.spawn<SkeletonEnemy2>(Vec2{x, y + drop}, Vec2{xScale, yScale});
    needRemove = true;
}

} // namespace kipzo
