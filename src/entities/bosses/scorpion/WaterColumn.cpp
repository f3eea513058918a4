/*
 * Sends a particle whirl up for 1.5 s while the box, already in place from y -350 to 0, stays
 * inactive, then keeps the box active for 4 s before it stops the whirl and marks itself for
 * removal.
 */
#include "entities/bosses/scorpion/WaterColumn.hpp"

#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

constexpr Size waterSize{80, 350};
constexpr float whirlTop = -335;
constexpr Millis riseTime = 1500ms;

} // namespace

WaterColumn::WaterColumn(LevelMap& levelMap, float spot, std::string indexName)
    : Entity(levelMap, EntityKind::EnemyFire) {
    setPosition({spot, -waterSize.height / 2});
    dam = 30;
    addBody({.elements = {BodyElement::box(Rect::around({}, waterSize))}}).setActive(false);
    rise(std::move(indexName));
}

// The name is taken by value because it is needed again after the waits, when the caller's string
// may be gone.
Task WaterColumn::rise(std::string indexName) {
    ParticleComponents& particles = game.effects.particles;
    particles.createEffect(EffectKind::TORNADO_NAME, {x, 0}, {.scale = 1.2f, .suffix = indexName})
        .transitionTo({.y = whirlTop, .time = riseTime});
    co_await wait(riseTime);
    setBodyActive(true);
    co_await wait(4s);
    particles.stopEffect(EffectKind::TORNADO_NAME, indexName);
    needRemove = true;
}

} // namespace kipzo
