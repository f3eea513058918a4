/*
 * Measures the distance to the hero on each update and, once within range, runs explode, which
 * shakes the bomb and then leaves a BombExplosion to do the harm.
 */
#include "entities/enemies/BombEnemy.hpp"

#include "entities/enemies/BombExplosion.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

constexpr float squaredTriggerRange = 160000 * mapScale;
constexpr float blastRadius = 400;
/// How far the burst of particles reaches at scale 1.
constexpr float burstRadius = 128;

} // namespace

void BombEnemy::update(float, Millis) {
    const auto offset = toHero();
    if (!isDisabled && offset && offset->x * offset->x + offset->y * offset->y <= squaredTriggerRange)
        explode();
}

Task BombEnemy::explode() {
    // Set before the shake, or the next update would start a second explosion.
    isDisabled = true;
    showState("attack", true);
    co_await game.toolkit.effect.shake(*this, 8, 75ms);

    // A negative xScale must still give a positive radius; at -0.5 the radius is 200 and the
    // particles are scaled by 1.5625.
    const float radius = blastRadius * std::abs(xScale);
    parent()->add<BombExplosion>(map, position(), radius);
    game.effects.particles.createEffect(EffectKind::PUMPKIN_EXPLODE_NAME, position(),
                                        {.scale = radius / burstRadius});
    playSound("m8");
    needRemove = true;
}

} // namespace kipzo
