/*
 * Throws the goblin's three kinds of ball from its position and at its scale. The base class
 * counts landings and calls land on the second, where each kind decides what the ball becomes. The
 * boss ball also reacts to blasts and to the hero before the landing count gets its turn.
 */
#include "entities/bosses/goblin/GoblinBalls.hpp"

#include "entities/bosses/goblin/BallExplosion.hpp"
#include "entities/bosses/goblin/GoblinBoss.hpp"
#include "entities/bosses/goblin/GoblinMine.hpp"
#include "entities/bosses/goblin/GoblinMinion.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

GoblinBall::GoblinBall(GoblinBoss& thrower, float angle, std::string_view picture, float spin,
                       CollisionFilter filter)
    : EnemyShot(thrower.map, {.picture = picture,
                              .position = thrower.position(),
                              .scale = {thrower.xScale, thrower.yScale},
                              .velocity = velocityAt(angle, 600 * mapScale),
                              .gravity = gravity,
                              .spin = spin,
                              .dam = 0,
                              .filter = filter}),
      boss(thrower), originScale{xScale, yScale} {
    entity = EntityKind::ItemBossFighting;
    rotation = angle;
}

void GoblinBall::collision(const Contact& contact) {
    // The count rises only on a landing, and testing for exactly 2 makes land run once.
    if (hasLanded(contact) && ++indexCollision_ == 2) {
        isDisabled = true;
        land();
    }
}

Vec2 GoblinBall::crack(float rise) {
    game.effects.particles.createEffect(EffectKind::DEATH_NAME, position());
    needRemove = true;
    // Up is negative, so the rise is subtracted.
    return {x, y - rise};
}

GoblinMinionSpawnBall::GoblinMinionSpawnBall(LevelMap&, GoblinBoss& thrower, float angle)
    : GoblinBall(thrower, angle, "goblin_egg.png", 500, PhysicFilterData::Ball) {}

void GoblinMinionSpawnBall::land() {
    const Vec2 place = crack(35 * mapScale);
    engine().reseedFromWallClock();
    // A chance of 70 makes 70 of the 100 draws plain. If the goblin has died in the meantime, the
    // other kind hatches.
    const bool isPlain = boss && engine().random.integer(1, 100) <= boss->chanceMinion();
    map.spawn<GoblinMinion>(isPlain ? GoblinMinion::One : GoblinMinion::Two, place, originScale, boss);
}

GoblinMineBall::GoblinMineBall(LevelMap&, GoblinBoss& thrower, float angle)
    : GoblinBall(thrower, angle, "min_normal.png", 500, PhysicFilterData::Ball) {}

void GoblinMineBall::land() {
    auto& mine = map.spawn<GoblinMine>(crack(6 * mapScale), originScale);
    // Listing the mine makes it count against the goblin's limit at its next stop.
    if (boss)
        boss->tableMines.emplace_back(mine);
}

GoblinBossBall::GoblinBossBall(LevelMap&, GoblinBoss& thrower, float angle)
    : GoblinBall(thrower, angle, "phao.png", 1000, PhysicFilterData::Enemy) {}

void GoblinBossBall::collision(const Contact& contact) {
    // Comes first, so a blast sets the ball off even in flight. The hero can take it only once
    // landing has disabled it and before it swells; other contacts go to the landing count.
    if (contact.began() && kindOfOther(contact) == EntityKind::Explosion) {
        explode();
    } else if (heroMet(contact) && isDisabled && !inExplode_) {
        remove();
        map.host.reloadCannon();
    } else {
        GoblinBall::collision(contact);
    }
}

// Leaves the hero 1.5 s to pick the ball up, then swells for a second as a warning.
Task GoblinBossBall::burnFuse() {
    co_await wait(1500ms);
    inExplode_ = true;
    scale(1.4f);
    co_await wait(1s);
    explode();
}

void GoblinBossBall::explode() {
    // Uses the scale from before the swelling, so the blast does not grow by 1.4 as well.
    map.spawn<BallExplosion>(GoblinBallExplosion, position(), originScale.x);
    remove();
}

} // namespace kipzo
