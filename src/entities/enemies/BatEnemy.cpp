/*
 * Splits the work between tasks that keep time and an update that steers the dive. roost toggles
 * isSleep_, update starts a dive when the bat is awake and sees the hero, and dive hands over to
 * rest, which ends in roost again. timer holds the running task, so that startDive can cancel it.
 */
#include "entities/enemies/BatEnemy.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

constexpr float vyFly = 350 * mapScale;
constexpr float moveRange = 400 * mapScale;
constexpr float detectRange = 300 * mapScale;
constexpr float weave = 50 * mapScale;
/// Seconds, down and back.
constexpr float timeFly = 2 * moveRange / vyFly;
// One full sine fits a dive: 800 / 350 is about 2.3 s down and back, so the bat is close to initX
// again when it returns.
constexpr float wFly = 2 * pi / timeFly;

LevelNode withDeathState(LevelNode node) {
    if (!node.sprites.empty())
        node.sprites.front().extraDatas.set("onDeath", "batzom_die_spine");
    return node;
}

} // namespace

BatEnemy::BatEnemy(LevelMap& levelMap, const LevelNode& node) : Enemy(levelMap, withDeathState(node)) {
    haveSpear = true;
    noPlayerJump = true;
    soundDeath = "m43";
    startDelayed(node).then([this] { timer = roost(); });
}

Task BatEnemy::roost() {
    for (;;) {
        isSleep_ = true;
        showState("normal");
        co_await wait(4s);
        isSleep_ = false;
        showState("onAction");
        co_await wait(9s);
    }
}

void BatEnemy::update(float dt, Millis) {
    if (isDisabled || isSleep_)
        return;
    if (isFlying_)
        dive(dt);
    else if (seesPrey())
        startDive();
}

bool BatEnemy::seesPrey() const {
    return isHeroApproaching(detectRange) && map.player->y > y;
}

void BatEnemy::startDive() {
    playSound("m9");
    // Otherwise roost could put it to sleep in mid-flight, and update would leave it hanging
    // there.
    timer.cancel();
    isFlying_ = true;
    vy = vyFly;
    y = initY + 1;
    deltaTimeFly_ = 0;
    showState("attack");
}

void BatEnemy::dive(float dt) {
    y += vy * dt;
    if (y <= initY) {
        timer = rest();
        return;
    }
    deltaTimeFly_ += dt;
    x = initX + weave * std::sin(wFly * deltaTimeFly_);
    // The test of vy lets it turn once a dive; just after the turn it may still be past the range.
    if (vy > 0 && y - initY > moveRange) {
        vy = -vy;
        yScale = -yScale;
    }
}

Task BatEnemy::rest() {
    isFlying_ = false;
    vy = 0;
    setPosition({initX, initY + 1});
    yScale = originScaleY;
    showState("onAction");
    // For these 3 s it can neither dive nor be killed, and roost then adds 4 s of sleep.
    isDisabled = true;
    co_await wait(3s);
    isDisabled = false;
    co_await roost();
}

void BatEnemy::collision(const Contact& contact) {
    const Player* hero = heroMet(contact);
    if (!hero || isDisabled || !hero->isInSkill())
        return;
    takeOutOfPlay();
    yScale = -std::abs(yScale);
    face(x > hero->x ? -1 : 1);
    onDeath({.delay = 1500ms});
}

} // namespace kipzo
