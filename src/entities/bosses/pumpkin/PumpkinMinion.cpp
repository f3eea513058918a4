/*
 * Hatches a wisp in `flareUp` and then lets `update` carry it along a wave, with `isDisabled`
 * holding the motion back until the first is done.
 */
#include "entities/bosses/pumpkin/PumpkinMinion.hpp"

namespace kipzo {

namespace {

constexpr float speed = 150 * mapScale;
constexpr float waveHeight = 30 * mapScale;
constexpr float waveRate = 2 * pi / 2.5f;

} // namespace

PumpkinMinion::PumpkinMinion(LevelMap& levelMap, Vec2 start, Vec2 size)
    : Enemy(levelMap, pictureNode("wisp_minion_anim", start, size)) {
    haveSpear = true;
    dam = 50;
    vx = x < 0 ? -speed : speed;
    face(vx);
    addBoxBody(*this, PhysicFilterData::Enemy);
    flareUp();
}

Task PumpkinMinion::flareUp() {
    isDisabled = true;
    setBodyActive(false);
    // Read before the shrink, as the sizes to grow back to. `facing()` keeps the sign of `xScale`,
    // so the wisp does not flip over while it grows.
    const Vec2 size{xScale, yScale};
    xScale = 0.1f * facing();
    yScale = 0.1f;
    co_await transitionTo({.xScale = size.x * 1.3f, .yScale = size.y * 1.3f, .time = 500ms});
    co_await transitionTo({.xScale = size.x, .yScale = size.y, .time = 500ms});
    setBodyActive(true);
    co_await wait(1500ms);
    isDisabled = false;
}

void PumpkinMinion::update(float dt, Millis) {
    if (isDisabled)
        return;
    deltaTimeFly_ += dt;
    x += vx * dt;
    // Worked out from `initY` each time rather than added up, so the wave, one in 2.5 s, cannot
    // creep up or down.
    y = initY + waveHeight * std::sin(waveRate * deltaTimeFly_);
}

} // namespace kipzo
