/*
 * Turns the death of a jumper into a short shake followed by an explosion where it stands.
 * `onDeath` books the kill first and waits only for the shake.
 */
#include "entities/enemies/JumpExplodeEnemy.hpp"

#include "entities/enemies/BombExplosion.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

constexpr float explosionRadius = 128;

} // namespace

JumpExplodeEnemy::JumpExplodeEnemy(LevelMap& levelMap, const LevelNode& node) : JumpEnemy(levelMap, node) {
    // Set after the base constructor has read the level data, so a `velocity` given there has no
    // effect.
    vyMax = 800 * mapScale;
    ay = 1000 * mapScale;
    canOnScreen = false;
}

// The options go unused: whichever ending `JumpEnemy::die` chooses, the delay and the death state
// are the same here.
Task JumpExplodeEnemy::onDeath(DeathOptions) {
    count(Achievement::FIRST_KILL);
    count(Achievement::FIREWORK_IGNITER);
    showState("attack", true);
    reportKill();
    playSound("m8");
    co_await game.toolkit.effect.shake(*this, 16, 75ms, 3, 5);

    // No wait follows, so the item, the blast and the particles all come in this one step, at its
    // last position.
    needRemove = true;
    dropItem();
    parent()->add<BombExplosion>(map, position(), explosionRadius);
    game.effects.particles.createEffect(EffectKind::PUMPKIN_EXPLODE_NAME, position());
}

} // namespace kipzo
