/*
 * Builds a thrown picture with a box body and moves it under its own gravity, while the contact
 * tests and the fade are left for derived shots to use.
 */
#include "entities/enemies/EnemyShot.hpp"

#include "entities/enemies/Enemy.hpp"
#include "level/LevelMap.hpp"
#include "level/LevelPictures.hpp"

namespace kipzo {

EnemyShot::EnemyShot(LevelMap& levelMap, const Params& params)
    : Entity(levelMap, EntityKind::EnemyFire), velocity(params.velocity), gravity_(params.gravity),
      spin_(params.spin) {
    playPicture(insert(game.textures.getSprite(params.picture)), false);
    setPosition(params.position);
    // The starting point counts as its home, from which `isFarBelowLevel` measures the fall.
    initX = x;
    initY = y;
    // The scale is set before the body is added, because the box follows the scaled picture.
    scale(params.scale.x, params.scale.y);
    dam = params.dam;
    addBoxBody(*this, params.filter);
}

void EnemyShot::update(float dt, Millis) {
    if (isDisabled)
        return;
    velocity.y += gravity_ * dt;
    translate(velocity * dt);
    rotation += (velocity.x > 0 ? spin_ : -spin_) * dt;
    if (isFarBelowLevel(*this))
        needRemove = true;
}

// Requiring a downward speed lets a shot that was thrown upwards pass a platform while it rises.
bool EnemyShot::hasLanded(const Contact& contact) const {
    return contact.began() && !isDisabled && kindOfOther(contact) == EntityKind::Platform && velocity.y > 0;
}

bool EnemyShot::hasStruck(const Contact& contact) const {
    return hasLanded(contact) || (heroMet(contact) && !isDisabled);
}

void EnemyShot::showBurst(float effectScale) const {
    game.effects.particles.createEffect(EffectKind::BULLET_EXPLODE_NAME, position(), {.scale = effectScale});
}

Task EnemyShot::fadeAway(Millis time) {
    co_await transitionTo({.alpha = 0, .time = time});
    needRemove = true;
}

} // namespace kipzo
