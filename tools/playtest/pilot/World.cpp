/*
 * Turns the level's entities into the walls, hazards and surfaces that flights are planned
 * against, and foretells where each will be. Speeds are not asked of the entities but measured
 * from their positions in two successive surveys, so surveys must come in close succession for
 * motion to be known. Each thing tracked is also remembered by its id, which lets it be looked up
 * again between surveys.
 */
#include "playtest/pilot/World.hpp"

#include "entities/platforms/JumpPlatform.hpp"
#include "entities/platforms/MoveCirclePlatform.hpp"
#include "entities/platforms/PitcherPlantPlatform.hpp"
#include "entities/platforms/PlatformMove.hpp"
#include "entities/platforms/PlatformSwitch.hpp"
#include "entities/platforms/QuicksandPlatform.hpp"
#include "entities/platforms/RottedWoodPlatform.hpp"
#include "level/BkgPoint.hpp"
#include "level/LifeBar.hpp"
#include "level/hero/Player.hpp"

namespace kipzo::pilot {

namespace {

constexpr float stationSpacing = 70;
constexpr float never = 1e5f;
/// Faster than this, a thing has been put somewhere else rather than moved.
constexpr float fastestMotion = 2500;

// Turns about the origin, so callers subtract the arm again to get the displacement of a thing on
// its end.
Vec2 turned(Vec2 arm, float radians) {
    return Transform::of({}, toDegrees(radians), 1, 1).apply(arm);
}

// Only a switch that is disabled counts as having called its platforms. The cast relies on every
// ControlPlatform entity being a PlatformSwitch.
bool isCalledBySwitch(const PlatformMove& platform, const LevelMap& map) {
    return std::ranges::any_of(map.entities(), [&](const Ref<Entity>& entity) {
        if (!entity || entity->entity != EntityKind::ControlPlatform || !entity->isDisabled)
            return false;
        return std::ranges::count(static_cast<PlatformSwitch&>(*entity).targets<PlatformMove>(), &platform) >
               0;
    });
}

void addCourse(Surface& surface, const MovingPlatform& platform) {
    // The box is where the platform is now while the course is measured from its home, so each
    // station is first shifted back by the way already travelled.
    const Vec2 toHome = Vec2{platform.initX, platform.initY} - platform.position();
    const auto [from, to] = platform.course();
    // A course 200 long gets 3 legs and so 4 stations; one of no length still gets a leg, which
    // avoids dividing by zero.
    const int legs = std::max(static_cast<int>(std::ceil((to - from).length() / stationSpacing)), 1);
    for (int i = 0; i <= legs; ++i)
        surface.stations.push_back(surface.box.moved(toHome + from + (to - from) * (1.f * i / legs)));
    // The leeway is how far it can still move from here. At 50 on a course from 0 to 200 that is
    // -50 to 150, and boxIn holds its forecast within it.
    surface.leeway = Rect::at(toHome + from, {}).united(Rect::at(toHome + to, {})).united({});
}

void addOrbit(Surface& surface, const MoveCirclePlatform& platform) {
    surface.arm = platform.position() - Vec2{platform.initX, platform.initY};
    // An arm of (100, 0) moving at (0, 50) on a radius of 100 turns at 5000 / 10000 = 0.5 radians
    // a second. The velocity is cleared only afterwards, since the turn rate is taken from it.
    surface.turnRate = (surface.arm.x * surface.velocity.y - surface.arm.y * surface.velocity.x) /
                       std::max(platform.radius * platform.radius, 1.f);
    surface.velocity = {};
    surface.isParked = platform.isDisabled;
    // A radius of 100 gives a round of about 628 and so 8 stations, the first of them where the
    // platform is now.
    const int count = std::clamp(static_cast<int>(2 * pi * platform.radius / stationSpacing), 4, 48);
    for (int i = 0; i < count; ++i)
        surface.stations.push_back(surface.box.moved(turned(surface.arm, 2 * pi * i / count) - surface.arm));
}

bool isHarmful(const Entity& entity) {
    using enum EntityKind;
    const EntityKind kind = entity.entity;
    return kind == Enemy || kind == BeeEnemy || kind == EnemyFire || kind == FallingObject ||
           (kind == Explosion && !entity.isSlamming()) || (kind == Platform && entity.haveSpear);
}

} // namespace

// A known path goes before a turn, and a turn before straight motion. The leeway limits only the
// last.
Rect Mover::boxIn(float seconds) const {
    seconds += lead;
    if (path)
        return box.moved(path(seconds));
    if (turnRate != 0)
        return box.moved(turned(arm, turnRate * seconds) - arm);
    // The fall gains speed for one second at most: a rate of 1000 adds 500 after one second and
    // still 500 after two, while the velocity part goes on growing.
    const float fallTime = std::min(seconds, 1.f);
    const Vec2 way = velocity * seconds + Vec2{0, fallRate * fallTime * fallTime / 2};
    return box.moved(
        {std::clamp(way.x, leeway.left, leeway.right), std::clamp(way.y, leeway.top, leeway.bottom)});
}

World World::between(float left, float right) const {
    const auto keep = [&](const auto& all, auto& near) {
        for (const auto& thing : all) {
            // Two seconds of motion, or the full width of an orbit, may bring a thing in from
            // outside: at a speed of 300 it is kept up to 600 away.
            const float reach = thing.velocity.length() * 2 + thing.arm.length() * 2;
            if (thing.box.right + reach >= left && thing.box.left - reach <= right)
                near.push_back(thing);
        }
    };
    World part{.bottom = bottom};
    keep(surfaces, part.surfaces);
    keep(hazards, part.hazards);
    keep(walls, part.walls);
    return part;
}

World Lookout::survey(const LevelMap& map) {
    const float elapsed = toSeconds(map.engine().now() - std::exchange(lastSurvey_, map.engine().now()));
    // The last survey's trails become the ones to compare with. A thing absent from that survey
    // starts anew, without a speed.
    std::swap(trails_, olderTrails_);
    trails_.clear();
    std::erase_if(named_, [](const auto& named) { return !named.second; });

    World world{.bottom = map.bkgPoint->y + 60};
    for (const Ref<Entity>& entity : map.entities()) {
        if (!entity || !entity->body() || entity->entity == EntityKind::Coin)
            continue;
        const EntityKind kind = entity->entity;
        // This has to come before track, which reads the trail. Walls and fixed platforms without
        // spears get none, so they count as still.
        if (kind != EntityKind::Wall &&
            (kind != EntityKind::Platform || entity->canMove || entity->haveSpear))
            follow(*entity, elapsed);
        if (kind == EntityKind::Wall || kind == EntityKind::ReflectWall) {
            world.walls.push_back(track(*entity));
        } else if (kind == EntityKind::Water) {
            world.hazards.push_back({track(*entity), LifeBar::maxLife});
        } else if (isHarmful(*entity)) {
            const bool isCreature = kind == EntityKind::Enemy && !entity->haveAttackEffect;
            // A harmful thing whose body is inactive is left out altogether. A platform with a
            // spear is listed here and never as a surface.
            if (entity->isBodyActive())
                world.hazards.push_back(
                    {track(*entity), std::max(entity->dam, 1), isCreature && !entity->haveSpear});
        } else if (kind == EntityKind::Platform) {
            world.surfaces.push_back(surfaceOf(*entity, map));
        }
    }
    return world;
}

void Lookout::follow(const Entity& entity, float elapsed) {
    Trail trail{entity.position()};
    const auto before = olderTrails_.find(&entity);
    // After a longer gap the average speed would say little about the present one, so the trail
    // keeps its position alone.
    if (before != olderTrails_.end() && elapsed > 0 && elapsed < 0.2f) {
        const Vec2 velocity = (trail.position - before->second.position) * (1 / elapsed);
        const float fallRate = (velocity.y - before->second.velocity.y) / elapsed;
        // A rise from 0 to 10 in 0.02 seconds is a fall rate of 500 and is kept. A sudden start at
        // 300 would give 15000 and is dropped, so it is not taken for a fall.
        if (velocity.length() < fastestMotion)
            trail = {trail.position, velocity, fallRate > 200 && fallRate < 2000 ? fallRate : 0};
    }
    trails_[&entity] = trail;
}

// Naming the entity here is what lets find and the other track reach it later. One without a body
// gets a box around its position.
Mover Lookout::track(Entity& entity) const {
    named_.insert_or_assign(Thing::of(entity).id(), Ref(entity));
    Mover mover{.entity = Thing::of(entity),
                .box = entity.body() ? entity.body()->bounds() : Rect::around(entity.position(), {40, 40})};
    if (const auto trail = trails_.find(&entity); trail != trails_.end()) {
        mover.velocity = trail->second.velocity;
        mover.fallRate = entity.entity == EntityKind::Platform ? 0 : trail->second.fallRate;
    }
    return mover;
}

Entity* Lookout::find(Thing thing) const {
    const auto named = named_.find(thing.id());
    return named == named_.end() ? nullptr : named->second.get();
}

std::optional<Mover> Lookout::track(Thing thing) const {
    Entity* entity = find(thing);
    return entity ? std::optional(track(*entity)) : std::nullopt;
}

Surface Lookout::surfaceOf(Entity& platform, const LevelMap& map) const {
    Surface surface{track(platform)};
    surface.solidIn = platform.isBodyActive() ? 0 : never;
    if (const auto* moving = dynamic_cast<const MovingPlatform*>(&platform)) {
        addCourse(surface, *moving);
        const auto* slab = dynamic_cast<const PlatformMove*>(moving);
        // A slab is parked until a switch that targets it is disabled; other moving platforms are
        // not marked so here.
        surface.isParked = slab && !isCalledBySwitch(*slab, map);
    } else if (const auto* circling = dynamic_cast<const MoveCirclePlatform*>(&platform)) {
        addOrbit(surface, *circling);
    } else if (const auto* pitcher = dynamic_cast<const PitcherPlantPlatform*>(&platform)) {
        // Asleep it is ordinary ground; awake, the planner charges a landing on it as damage.
        surface.kind = pitcher->isSleep() ? Surface::Kind::Firm : Surface::Kind::Pitcher;
    } else if (dynamic_cast<const QuicksandPlatform*>(&platform)) {
        surface.kind = Surface::Kind::Quicksand;
    } else if (dynamic_cast<const JumpPlatform*>(&platform)) {
        surface.kind = Surface::Kind::Mushroom;
        surface.facing = platform.facing();
        surface.throwX = platform.x;
        surface.throwing = {.speed = JumpPlatform::launchFactor * Player::vyMax,
                            .pull = JumpPlatform::brakeFactor * Player::ayUp,
                            .side = JumpPlatform::sideSpeed};
        // Replaces the value set above from the body, so a disabled mushroom is expected back
        // after 1 rather than never. Rotted wood below does the same with 0.6.
        surface.solidIn = platform.isDisabled ? 1 : 0;
    } else if (dynamic_cast<const RottedWoodPlatform*>(&platform)) {
        surface.solidIn = platform.isDisabled ? 0.6f : 0;
    }
    return surface;
}

} // namespace kipzo::pilot
