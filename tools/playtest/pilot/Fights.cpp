/*
 * Steers the pilot through a boss fight by choosing what to go for, predicting where dangers will
 * be and pricing possible flights. fightGoalOf picks the most pressing entity or a place to wait,
 * and foreseeFight swaps plain hazards in the World for ones with a path or a reshaped box.
 * FightPlanner::improve then tries a fixed set of plans, and costOf flies each through that World,
 * so the hazards must be foreseen before planning. Positions are measured from the middle of the
 * arena, where x is 0, and y grows downwards.
 */
#include "playtest/pilot/Fights.hpp"

#include "entities/bosses/frog/GiantFrogBoss.hpp"
#include "entities/bosses/pumpkin/PumpkinBoss.hpp"
#include "entities/bosses/pumpkin/PumpkinMinion.hpp"
#include "entities/bosses/scorpion/ScorpionBoss.hpp"
#include "entities/bosses/scorpion/ScorpionMinionEnemy.hpp"
#include "entities/bosses/scorpion/ScorpionMinionEnemy2.hpp"
#include "entities/bosses/scorpion/ScorpionSand.hpp"
#include "entities/bosses/scorpion/TailColumn.hpp"
#include "entities/bosses/scorpion/ThunderBossFightingObject.hpp"
#include "entities/bosses/scorpion/WaterColumn.hpp"
#include "level/LifeBar.hpp"
#include "level/hero/Player.hpp"

namespace kipzo::pilot {

namespace {

/// From the middle of a boss: out of its way, and within one bounce of it.
constexpr float waitingDistance = 215;
/// The frog comes down from the wall as fast as it went up.
constexpr float frogRebound = 525;
/// A fire sand burns three times.
constexpr int sandDamage = 60;
/// How high the scorpion's tail and its leaping armadillos get.
constexpr float tailTop = -350;
constexpr float leapTop = -425;

// Costs share one scale, on which one unit is worth four points of damage: a hit of 60 costs 15,
// and missing the goal costs as much as 8 damage.
constexpr float costPerDamage = 0.25f;
constexpr float missCost = 2;
constexpr float glideCost = 1;
/// The offsets at which a bounce is aimed; the largest is out of reach.
constexpr float hops[] = {0, -110, 110, -220, 220, -340, 340, -900, 900};

// Null when the entity is of another class, so a cast and a test of its state can share one
// condition.
template <class T>
const T* as(const Entity& entity) {
    return dynamic_cast<const T*>(&entity);
}

const Boss* bossOf(const LevelMap& map) {
    return LevelMap::findIn<Boss>(map.tableObjects, "boss");
}

float halfWidth(const LevelMap& map) {
    return map.game.screen.actualWidth / 2;
}

/// On the hero's side of it, if there is room.
float beside(float x, const LevelMap& map) {
    const float side = map.player->x < x ? -waitingDistance : waitingDistance;
    // With a half width of 500, a boss at 300 and the hero to its right, 515 is beyond the limit
    // of 450, so the place is 85 on the other side.
    return std::abs(x + side) < halfWidth(map) - 50 ? x + side : x - side;
}

float placeToWait(const Boss& boss, const LevelMap& map) {
    // The frog lands when its falling speed reaches frogRebound, so the remaining time is
    // (frogRebound - vy) / ay. With vy at -525 and ay at 1050 that is one second, and it comes
    // down vx further along.
    if (const auto* frog = as<GiantFrogBoss>(boss);
        frog && frog->currentAction == GiantFrogBoss::Step::RollBack)
        return beside(frog->x + frog->vx * (frogRebound - frog->vy) / frog->ay, map);
    if (const auto* pumpkin = as<PumpkinBoss>(boss); pumpkin && pumpkin->vy > 0 && !pumpkin->checkPlayerPos)
        return beside(pumpkin->x, map);
    // The scorpion's tail comes up where the hero is, so it keeps moving.
    if (boss.currentStateName() == "tail" || (boss.currentStateName() == "attack" && as<ScorpionBoss>(boss) &&
                                              std::abs(boss.x) < halfWidth(map) * 0.8f))
        return std::copysign(halfWidth(map), -boss.x);
    return as<GiantFrogBoss>(boss) ? -halfWidth(map) / 4 : 0;
}

/// Lower is more pressing.
std::optional<int> rankOf(const Entity& entity) {
    if (!entity.isBodyActive())
        return std::nullopt;
    if (as<ThunderBossFightingObject>(entity))
        return 0;
    // The frog takes a second stomp soon after the first.
    if (entity.entity == EntityKind::Enemy && !entity.haveSpear &&
        (!entity.isDisabled || as<GiantFrogBoss>(entity)))
        return 1;
    // A potion is a goal only while some life is missing.
    if (entity.entity == EntityKind::PotionItem && entity.map.lifeBar->currentLife() < LifeBar::maxLife)
        return 2;
    return std::nullopt;
}

/// An armadillo rolls between the middle of the arena and a wall.
std::function<Vec2(float)> shuttle(const Entity& dillo, float speed) {
    const float length = halfWidth(dillo.map) - dillo.body()->bounds().width() / 2;
    return [=, start = dillo.x](float seconds) {
        // The remainder folds endless travel into a run to the wall and back. With a length of
        // 400, a start of 300 and a speed of 200, one second gives 500, which folds to -300: it
        // has touched the wall and is at 300 again, an offset of 0. The sign of the start keeps it
        // on its own side.
        const float along = std::abs(std::remainder(start + speed * seconds, 2 * length));
        return Vec2{std::copysign(along, start) - start, 0};
    };
}

/// Nothing when it is just what it seems.
std::optional<Hazard> foresee(Entity& entity, const Lookout& lookout) {
    Hazard hazard{{.entity = Thing::of(entity), .box = entity.body()->bounds()}, entity.dam};
    const auto* frog = as<GiantFrogBoss>(entity);
    const auto* dillo = as<ScorpionMinionEnemy>(entity);
    if (const auto* sand = as<ScorpionSand>(entity); sand && !sand->isDisabled) {
        // The path asks the sand itself through a plain pointer, so it must not be called once the
        // sand is gone; the other paths copy the numbers they need.
        hazard.path = [sand](float seconds) { return sand->wayIn(seconds); };
        hazard.damage = sandDamage;
    } else if (as<TailColumn>(entity)) {
        hazard.box.top = tailTop;
    } else if (as<ScorpionMinionEnemy2>(entity) && entity.isVisible) {
        // The whole column from the ground to the top of the leap counts as dangerous, whatever
        // the height at the moment.
        hazard.box.top = leapTop;
        hazard.box.bottom = 0;
    } else if (dillo && dillo->currentStateName() == "attack") {
        hazard.path = shuttle(*dillo, dillo->vx);
    } else if (frog && frog->currentAction == GiantFrogBoss::Step::Roll && frog->ax != 0) {
        // A frog that has not started moving is given a quarter of a second before it accelerates.
        // With vx at 0 and ax at 800, it is 100 further on after 0.75 seconds.
        const float delay = frog->vx == 0 ? 0.25f : 0;
        hazard.path = [delay, vx = frog->vx, ax = frog->ax](float seconds) {
            const float time = std::max(seconds - delay, 0.f);
            return Vec2{(vx + ax * time / 2) * time, 0};
        };
    } else if (as<PumpkinBoss>(entity) && entity.isDisabled) {
        // Its spikes are coming back; the hero that has just stomped it is still on its way up.
        hazard.box.top += 30;
    } else if (const auto* pumpkin = as<PumpkinBoss>(entity); pumpkin && pumpkin->vy > 0) {
        // The fall stops when the bottom of the box reaches -60: from a bottom of -300, the drop
        // is at most 240.
        hazard.path = [vy = pumpkin->vy, ay = pumpkin->ay, drop = -hazard.box.bottom - 60](float seconds) {
            return Vec2{0, std::min((vy + ay * seconds / 2) * seconds, drop)};
        };
    } else if (as<PumpkinMinion>(entity)) {
        hazard.box = hazard.box.grown(10);
        hazard.velocity.x = lookout.track(entity).velocity.x;
    } else if (!as<WaterColumn>(entity)) {
        // A water column is kept with its plain box and damage; for the rest, whatever hazard the
        // world already holds stays as it is.
        return std::nullopt;
    }
    return hazard;
}

/// The least harm of the bounce after a landing.
int harmAfter(const Outcome& landing, World world, int glideLeft) {
    // The world is a copy, so moving its hazards on to the moment of landing leaves the caller's
    // untouched. The landing must have a surface.
    for (Hazard& hazard : world.hazards)
        hazard.lead += toSeconds(frameTime * landing.frames);
    Flyer flyer = Flyer::takingOff(landing.foot, *landing.surface);
    flyer.glideLeft = glideLeft;
    int least = LifeBar::maxLife;
    for (const int glideFrames : {0, glideLeft})
        for (const float hop : hops)
            if (least > 0)
                least =
                    std::min(least, fly(flyer, {.target = landing.foot.x + hop, .glideFrames = glideFrames},
                                        world, nullptr)
                                        .damage);
    return least;
}

} // namespace

bool isFight(const LevelMap& map) {
    const Boss* boss = bossOf(map);
    return boss && boss->hp > 0;
}

Goal fightGoalOf(const LevelMap& map, const Lookout& lookout) {
    Entity* best = nullptr;
    const auto urgency = [&](const Entity& entity) {
        // Rank decides first and distance only breaks ties, so a rank 0 entity 300 away beats a
        // rank 1 entity 50 away.
        return std::pair(*rankOf(entity), std::abs(entity.x - map.player->x));
    };
    for (const Ref<Entity>& entity : map.entities())
        if (entity && rankOf(*entity) && (!best || urgency(*entity) < urgency(*best)))
            best = entity.get();
    // With nothing to go for, the goal is a bare place without an entity, which needs the boss to
    // be in the map.
    if (!best)
        return {{.box = Rect::around({placeToWait(*bossOf(map), map), 0}, {})}};
    return {lookout.track(*best), best->entity == EntityKind::Enemy ? Goal::Touch::Stomp : Goal::Touch::Any};
}

void foreseeFight(World& world, const LevelMap& map, const Lookout& lookout) {
    for (const Ref<Entity>& entity : map.entities()) {
        if (!entity || !entity->body())
            continue;
        if (const auto hazard = foresee(*entity, lookout)) {
            // An entity's earlier hazard is removed first, or it would be counted twice, once
            // without its path.
            std::erase_if(world.hazards,
                          [&](const Hazard& seen) { return seen.entity == Thing::of(*entity); });
            world.hazards.push_back(*hazard);
        }
    }
}

float FightPlanner::costOf(const Plan& plan, float enough) const {
    const Outcome outcome = fly(flyer, plan, world, goal.entity ? &goal : nullptr);
    // A flight that lands on nothing costs twice a full life, more than losing all of it once.
    if (!outcome.surface)
        return costPerDamage * 2 * LifeBar::maxLife;
    float cost = costPerDamage * static_cast<float>(outcome.damage);
    if (plan.glideFrames > 0)
        cost += (flyer.isGliding ? 0 : glideCost) + static_cast<float>(plan.glideFrames) / fullGlide;
    if (!outcome.touchesGoal)
        cost += (goal.entity ? missCost : 0) + std::abs(goal.box.center().x - outcome.foot.x) / 400;
    // Looking ahead takes up to 18 more flights, so it is skipped once the plan can no longer beat
    // the best. Harm in the next bounce weighs half as much as harm in this one.
    if (cost < enough && !world.hazards.empty())
        cost += costPerDamage / 2 *
                static_cast<float>(harmAfter(outcome, world, flyer.glideLeft - plan.glideFrames));
    return cost;
}

// The given choice is returned unchanged unless some plan is strictly cheaper.
Planner::Choice FightPlanner::improve(Planner::Choice best) const {
    const auto consider = [&](const Plan& plan) {
        if (const float cost = costOf(plan, best.cost); cost < best.cost)
            best = {plan, cost};
    };
    const float x = flyer.position.x;
    const float aim = goal.boxIn(0.5f).center().x;
    for (const int glideFrames : {0, flyer.glideLeft / 2, flyer.glideLeft}) {
        // Starting a glide costs more than glideCost in all, so no gliding plan could beat a
        // choice that is already this cheap.
        if (glideFrames > 0 && !flyer.isGliding && best.cost <= glideCost)
            break;
        consider({.target = aim, .glideFrames = glideFrames});
        for (const int pause : {25, 45})
            consider({.via = x, .viaFrames = pause, .target = aim, .glideFrames = glideFrames});
        for (const float hop : hops) {
            if (goal.entity)
                consider({.via = aim, .viaFrames = 1000, .target = aim + hop, .glideFrames = glideFrames});
            for (const int detour : {0, 30}) {
                consider({.via = x, .viaFrames = detour, .target = x + hop, .glideFrames = glideFrames});
                consider(
                    {.via = x + hop, .viaFrames = detour + 20, .target = aim, .glideFrames = glideFrames});
            }
        }
    }
    return best;
}

} // namespace kipzo::pilot
