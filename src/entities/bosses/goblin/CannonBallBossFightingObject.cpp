/*
 * Flies the ball from the muzzle under the same gravity as the goblin's own balls, and trades it
 * for a blast half a second after it lands. The ball has no damage of its own; the blast carries
 * it.
 */
#include "entities/bosses/goblin/CannonBallBossFightingObject.hpp"

#include "entities/bosses/goblin/BallExplosion.hpp"
#include "entities/bosses/goblin/GoblinBalls.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

CannonBallBossFightingObject::CannonBallBossFightingObject(LevelMap& levelMap, Vec2 muzzle, float angle,
                                                           Vec2 size)
    : EnemyShot(levelMap, {.picture = "phao.png",
                           .position = muzzle,
                           .scale = size,
                           .velocity = velocityAt(angle, 900 * mapScale),
                           .gravity = GoblinBall::gravity,
                           .spin = 1000,
                           .dam = 0,
                           .filter = PhysicFilterData::Ball}) {
    // Replaces the kind that the base class set, so contacts see an arena object.
    entity = EntityKind::ItemBossFighting;
    rotation = angle;
}

void CannonBallBossFightingObject::collision(const Contact& contact) {
    if (!hasLanded(contact))
        return;
    isDisabled = true;
    after(500ms, [this] { explode(); });
}

void CannonBallBossFightingObject::explode() {
    // The scale sets the size of the blast, which ignores its sign.
    map.spawn<BallExplosion>(CannonBallExplosion, position(), xScale);
    needRemove = true;
}

} // namespace kipzo
