/*
 * Moves a minion by its own speed and keeps the boss's list true: the constructor enters the
 * minion there and `onDeath` strikes it out, so the boss can count those on the field.
 */
#include "entities/bosses/goblin/GoblinMinion.hpp"

#include "entities/bosses/goblin/GoblinBoss.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

GoblinMinion::GoblinMinion(LevelMap& levelMap, Kind kind, Vec2 place, Vec2 size, Ref<GoblinBoss> boss)
    : Enemy(levelMap, pictureNode(kind.picture, place, size)), boss_(boss) {
    hp = 3;
    haveSpear = kind.haveSpear;
    addBoxBody(*this, PhysicFilterData::Enemy);

    Random& random = engine().random;
    const float speed = static_cast<float>(kind.speed + random.integer(-10, 10)) * mapScale;
    vx = random.integer(1, 100) > 50 ? speed : -speed;
    face(vx);
    isDisabled = true;
    after(500ms, [this] { isDisabled = false; });
    if (boss_)
        boss_->tableMinions.emplace_back(*this);
}

void GoblinMinion::update(float dt, Millis) {
    if (isDisabled)
        return;
    // One that has hatched in a wall, or behind it, meets none.
    if (std::abs(x) > game.screen.actualWidth / 2)
        collisionWithWall();
    x += vx * dt;
}

void GoblinMinion::collisionWithWall() {
    // The sign comes from the side it is on, not from a flip, so repeated contacts with one wall
    // cannot turn it back: at x = 300, `vx` ends up negative however often this runs.
    vx = std::copysign(vx, -x);
    face(vx);
}

void GoblinMinion::onAttacked(Entity& attacker) {
    if (!haveSpear || attacker.entity != EntityKind::Player)
        Enemy::onAttacked(attacker);
}

Task GoblinMinion::onDeath(DeathOptions options) {
    if (boss_)
        std::erase_if(boss_->tableMinions,
                      [this](const Ref<Entity>& minion) { return minion.get() == this; });
    // The entry is gone at once, before the task of the base has run its course.
    return Enemy::onDeath(options);
}

} // namespace kipzo
