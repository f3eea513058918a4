/*
 * Swims around its home until the hero comes near, then flies an arc and glides back to its home
 * height. `isJumping_` chooses between swimming and leaping, and `isDisabled` holds `update` off
 * while `surface` brings it back.
 */
#include "entities/enemies/FishEnemy.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

constexpr float swimRange = 200 * mapScale;
constexpr float vxMax = 250 * mapScale;

} // namespace

FishEnemy::FishEnemy(LevelMap& levelMap, const LevelNode& node)
    : Enemy(levelMap, node), vxJump_(node.extraDatas.number("vxJump").value_or(300)),
      vyJump_(node.extraDatas.number("vyJump").value_or(500)) {
    haveSpear = true;
    vx = vxMax;
    ay = 800 * mapScale;
}

void FishEnemy::update(float dt, Millis) {
    if (isDisabled)
        return;
    if (isJumping_)
        leap(dt);
    else if (map.player && isHeroApproaching(contentHeight() + map.player->contentWidth()))
        startLeap();
    else
        swim(dt);
}

void FishEnemy::swim(float dt) {
    x += vx * dt;
    if (isPastEnd(swimRange))
        turnAbout();
}

void FishEnemy::startLeap() {
    isJumping_ = true;
    rotation = -90 * facing();
    y = initY - contentHeight();
    vy = -vyJump_;
    // `copysign` keeps the heading even when `vxJump_` is 0, as the zero carries the sign.
    // `surface` reads it back from there.
    vx = std::copysign(vxJump_, vx);
}

void FishEnemy::leap(float dt) {
    const bool wasRising = vy <= 0;
    fly(dt);
    // Mirroring both ways is a half turn. It noses a straight leap down, and is undone below for any other.
    if (wasRising && vy > 0)
        scale(-1);
    // At `vx` 300, a `vy` of -500 gives -59 degrees. At 500 it gives 59 + 180, and the added half
    // turn cancels the mirroring above. A straight leap skips this, as it would divide by zero.
    if (vx != 0)
        rotation = toDegrees(std::atan(vy / vx)) + (vy > 0 ? 180 : 0);
    if (y > initY + contentHeight())
        surface();
}

Task FishEnemy::surface() {
    isDisabled = true;
    isJumping_ = false;
    vx = std::copysign(vxMax, vx);
    // Restoring both scales undoes the mirroring of the leap, and the sign of `vx` sets the side
    // it faces.
    xScale = std::copysign(originScaleX, vx);
    yScale = originScaleY;
    rotation = 0;
    co_await transitionTo({.y = initY, .time = 1000ms});
    co_await wait(500ms);
    isDisabled = false;
}

} // namespace kipzo
