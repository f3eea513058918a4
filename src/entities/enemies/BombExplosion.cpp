/*
 * Puts a static circle with dam 50 at the centre and takes it away after 750 ms.
 */
#include "entities/enemies/BombExplosion.hpp"

namespace kipzo {

BombExplosion::BombExplosion(LevelMap& levelMap, Vec2 center, float radius)
    : Entity(levelMap, EntityKind::EnemyFire) {
    setPosition(center);
    dam = 50;
    addCircleBody(*this, radius, CollisionFilter{}, BodyType::Static);
    after(750ms, [this] { remove(); });
}

} // namespace kipzo
