/*
 * Moves the enemy by hand between two ends while `update` is free to run; at an end `action` takes
 * over, holds it still, and sends it back the other way.
 */
#include "entities/enemies/VerticalEnemy.hpp"

namespace kipzo {

VerticalEnemy::VerticalEnemy(LevelMap& levelMap, const LevelNode& node)
    : Enemy(levelMap, node), moveRange_(node.extraDatas.number("moveRange").value_or(125) * mapScale),
      moveX_(node.extraDatas.number("moveX").value_or(0) * mapScale),
      timeAction_(node.extraDatas.seconds("timeAction").value_or(1s)) {
    dam = 45;
    // With a range of 125 and a velocity of 100 a weave lasts 1.25 s, so the 250 from end to end
    // takes two whole weaves and finishes near `initX`.
    vy = vyMax = node.extraDatas.number("velocity").value_or(100) * mapScale;
    // The weave's pace comes from the range, so there is none without one.
    if (moveRange_ != 0)
        wFly_ = 2 * pi * vyMax / moveRange_;
    startDelayed(node);
}

void VerticalEnemy::update(float dt, Millis) {
    if (isDisabled || isAction_)
        return;
    const float offset = y - initY;
    deltaTimeFly_ += dt;
    x = initX + moveX_ * std::sin(wFly_ * deltaTimeFly_);
    y += vy * dt;
    // The sign of `vy` matters: after the turn it is still past the end, and would otherwise pause
    // again at once.
    if ((offset >= moveRange_ && vy > 0) || (offset <= -moveRange_ && vy < 0))
        timer = action();
}

Task VerticalEnemy::action() {
    isAction_ = true;
    showState("onAction", true);
    co_await wait(timeAction_);
    // The weave's clock and `x` are reset together, so the next leg starts from the middle without
    // a jump.
    deltaTimeFly_ = 0;
    x = initX;
    showState("normal");
    vy = -vy;
    isAction_ = false;
}

void VerticalEnemy::onAttacked(Entity& attacker) {
    const bool isFatal = takeHit(attacker);
    showState("onAttacked");
    if (isFatal)
        onDeath();
}

} // namespace kipzo
