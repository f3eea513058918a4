#include "playtest/pilot/Sight.hpp"

#include "entities/bosses/Boss.hpp"
#include "entities/bosses/scorpion/ScorpionSand.hpp"
#include "entities/bosses/scorpion/ThunderBossFightingObject.hpp"
#include "entities/platforms/JumpPlatform.hpp"
#include "entities/platforms/PitcherPlantPlatform.hpp"
#include "entities/platforms/QuicksandPlatform.hpp"
#include "entities/platforms/RottedWoodPlatform.hpp"
#include "level/LifeBar.hpp"
#include "level/MultySprites.hpp"
#include "level/QuestSlot.hpp"
#include "level/hero/Player.hpp"
#include "playtest/pilot/Fights.hpp"
#include "playtest/pilot/Goals.hpp"
#include "playtest/pilot/Shadows.hpp"

namespace kipzo::pilot {

namespace {

using Look = Glance::Look;

constexpr float never = 1e5f;
constexpr float fastestMotion = 2500;
/// Where a travelling platform has been seen, this far apart.
constexpr float stationSpacing = 70;
/// How much a hit costs is learnt by taking one; this is a middling one.
constexpr int likelyDamage = 30;
/// A creature out of sight has gone on somewhere; it is kept in mind only so long.
constexpr Millis creatureMemory = 2s;
constexpr float waitingDistance = 215;
/// Of the arena's half width: a boss that dives nearer the middle than this may strike anywhere.
constexpr float tailRange = 0.8f;
/// How far the hero goes on from where a tail may strike.
constexpr float dodgingDistance = 250;
/// How long the hero waits on a platform for something to happen before it turns back.
constexpr Millis idleWait = 3s;
/// The level is remembered in strips this wide for how far down the screen has shown it.
constexpr float stripWidth = 50;
/// Empty space seen this far below the lowest ground of a stage is a chasm, not a drop to ground out of view.
constexpr float chasmDepth = 50;
/// How far ahead a ride is followed, in seconds, to see whether it passes under a star.
constexpr float rideAhead = 10;
/// How long the way below a shaking rock is kept clear, and how far down.
constexpr Millis rockWarning = 700ms;
constexpr float rockFall = 900;
/// A missile that wobbles is seen to keep its way over this long.
constexpr Millis steadyFlight = 600ms;
/// How far above its shadow something that casts one may be, and how wide it is.
constexpr float fallingHeight = 1000;
constexpr float landingWidth = 90;
/// A thing that turns round at this speed or more has plainly turned, and is not just jostled.
constexpr float turningSpeed = 60;
/// Two turning places closer than this are one.
constexpr float shortestShuttle = 100;
constexpr Rect torsoBox{-38.5f, -49, 38.5f, 28};
/// A hero that falls this far below the lowest ground it has seen is taken to be lost.
constexpr float fallDepth = 200;
/// Of what it saw in a stage before a game over, what is found again in the same place when the stage begins
/// anew; what was on its way somewhere is not.
constexpr float samePlace = 1;

/// What a player takes a thing for at a glance; nothing for what does not matter to the hero.
std::optional<Look> lookOf(const Entity& entity) {
    using enum EntityKind;
    if (dynamic_cast<const ThunderBossFightingObject*>(&entity))
        return Look::Thunder;
    // The scorpion's sands burn as they circle and fly.
    if (dynamic_cast<const ScorpionSand*>(&entity))
        return Look::Missile;
    switch (entity.entity) {
    case Wall:
    case ReflectWall: return Look::Wall;
    case Water: return Look::Water;
    // Spikes are drawn, and so is a creature's fire.
    case Enemy: return entity.haveSpear || entity.haveAttackEffect ? Look::Spiked : Look::Creature;
    case BeeEnemy:
    case EnemyFire: return Look::Missile;
    case FallingObject: return Look::Rock;
    case Explosion: return entity.isSlamming() ? std::nullopt : std::optional(Look::Missile);
    case Platform:
        if (entity.haveSpear)
            return Look::Spiked;
        if (dynamic_cast<const PitcherPlantPlatform*>(&entity))
            return Look::Pitcher;
        if (dynamic_cast<const QuicksandPlatform*>(&entity))
            return Look::Quicksand;
        if (dynamic_cast<const JumpPlatform*>(&entity))
            return Look::Mushroom;
        if (dynamic_cast<const RottedWoodPlatform*>(&entity))
            return Look::Log;
        return Look::Ground;
    case NPC: return Look::QuestGiver;
    case QuestItem: return Look::QuestItem;
    case Portal: return Look::Portal;
    case MiniPortal: return Look::MiniPortal;
    case ControlPlatform: return Look::Switch;
    case FeverItem: return Look::Fever;
    case PotionItem: return Look::Potion;
    case Coin: return Look::Star;
    case CheckPoint: return Look::Checkpoint;
    default: return std::nullopt;
    }
}

bool isSurface(Look look) {
    return look <= Look::Log;
}

bool isHarmful(Look look) {
    return look == Look::Creature || look == Look::Spiked || look == Look::Missile || look == Look::Rock;
}

/// Nothing is known of the shape of what has no body but its place, except of a checkpoint's pole, which
/// stands tall on its ground and is seen whole.
Rect boxOf(const Entity& entity) {
    if (entity.body())
        return entity.body()->bounds();
    if (entity.entity == EntityKind::CheckPoint)
        return entity.map.contentTransform().inverse().apply(entity.contentBounds());
    return Rect::around(entity.position(), {40, 40});
}

std::string animationOf(const Entity& entity) {
    const auto* sprites = dynamic_cast<const MultySprites*>(&entity);
    return sprites ? sprites->currentStateName() : "";
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

/// How far the places stray from the line through the first and the one furthest from it.
float strayOf(const std::vector<std::pair<Vec2, Rect>>& stations) {
    const Vec2 first = stations.front().first;
    const Vec2 last = std::ranges::max(stations, {}, [&](const auto& station) {
                          return (station.first - first).length();
                      }).first;
    const Vec2 way = last - first;
    float stray = 0;
    for (const auto& [place, box] : stations)
        stray = std::max(stray, std::abs(way.x * (place.y - first.y) - way.y * (place.x - first.x)) /
                                    std::max(way.length(), 1.f));
    return stray;
}

/// What follows from the places where a travelling platform has been seen and from how it moves now: it may
/// go on past the last of them, and one whose places ring a middle goes round it.
void goOn(Surface& surface, const Eyes::Memory& memory) {
    constexpr float moving = 5;
    const Vec2 velocity = memory.velocity;
    if (velocity.x > moving)
        surface.leeway.right = never;
    if (velocity.x < -moving)
        surface.leeway.left = -never;
    if (velocity.y > moving)
        surface.leeway.bottom = never;
    if (velocity.y < -moving)
        surface.leeway.top = -never;
    if (memory.stations.size() < 5 || strayOf(memory.stations) < 40)
        return;
    Rect ring = Rect::at(memory.stations.front().first, {});
    for (const auto& [place, box] : memory.stations)
        ring = ring.united(Rect::at(place, {}));
    surface.arm = memory.last.place - ring.center();
    surface.turnRate = (surface.arm.x * velocity.y - surface.arm.y * velocity.x) /
                       std::max(surface.arm.length() * surface.arm.length(), 1.f);
    surface.velocity = {};
    surface.leeway = {-never, -never, never, never};
}

Surface::Kind kindOf(const Glance& glance) {
    switch (glance.look) {
    case Look::Mushroom: return Surface::Kind::Mushroom;
    case Look::Quicksand: return Surface::Kind::Quicksand;
    // A sleeping pitcher plant has its mouth shut.
    case Look::Pitcher: return glance.animation == "normal" ? Surface::Kind::Firm : Surface::Kind::Pitcher;
    default: return Surface::Kind::Firm;
    }
}

/// A flight that wobbles keeps its way over a whole wobble: its speed at the end of that and how fast it
/// falls, from where it was at the start, halfway and now. Nothing for a flight watched for less long.
std::optional<std::pair<Vec2, float>> steadyCourse(const std::deque<std::pair<Millis, Vec2>>& flight) {
    if (flight.empty() || flight.back().first - flight.front().first < steadyFlight - frameTime)
        return std::nullopt;
    const auto [start, from] = flight.front();
    const auto [end, to] = flight.back();
    const Vec2 halfway = std::ranges::min(flight, {}, [&](const auto& seen) {
                             return std::abs((seen.first - start - (end - seen.first)).count());
                         }).second;
    const float seconds = toSeconds(end - start);
    const float fallRate = 4 * (to.y - 2 * halfway.y + from.y) / (seconds * seconds);
    const bool isFalling = fallRate > 200 && fallRate < 2000;
    Vec2 velocity = (to - from) * (1 / seconds);
    if (isFalling)
        velocity.y += fallRate * seconds / 2;
    return std::pair{velocity, isFalling ? fallRate : 0.f};
}

/// One that has been seen to turn round at both ends of its way is taken to go on between them.
std::function<Vec2(float)> shuttle(const Eyes::Memory& memory) {
    const float start = memory.last.box.center().x;
    const float speed = memory.step.x;
    const float left = std::min(memory.turnLeft, start);
    const float right = std::max(memory.turnRight, start);
    if (memory.turnRight - memory.turnLeft < shortestShuttle || std::abs(memory.step.y) > turningSpeed)
        return {};
    return [=](float seconds) {
        const float length = right - left;
        const float along = std::abs(std::remainder(start - left + speed * seconds, 2 * length));
        return Vec2{left + along - start, 0};
    };
}

Goal spotGoal(const Chart::Spot& spot) {
    return {{.box = Rect::around(spot.foot - Vec2{0, 40}, {60, 60})}};
}

} // namespace

std::vector<std::vector<Goal>> FullSight::goals(const LevelMap& map) {
    return goalsOf(map, lookout_);
}

std::vector<Goal> FullSight::hints(const LevelMap& map) const {
    return hintsOf(map);
}

bool FullSight::hasMet(const Goal& goal, const Player& hero, const Flyer&) const {
    return goal.entity ? goal.entity->isDisabled : hero.body() && hero.body()->bounds().intersects(goal.box);
}

bool FullSight::isFight(const LevelMap& map) const {
    return pilot::isFight(map);
}

Goal FullSight::fightGoal(const LevelMap& map) const {
    return fightGoalOf(map, lookout_);
}

void FullSight::foresee(World& world, const LevelMap& map) const {
    foreseeFight(world, map, lookout_);
}

void Eyes::enter(const LevelMap& map, const std::string& stage) {
    if (!stage_.empty()) {
        Recollection& kept = stages_[stage_];
        kept = {.seenSoFar = seenSoFar_,
                .depthSeen = std::move(depthSeen_),
                .visited = std::move(visited_),
                .hasSeenTail = hasSeenTail_};
        for (auto& [serial, memory] : memories_)
            kept.memories.push_back(std::move(memory));
    }
    auto stages = std::move(stages_);
    *this = Eyes();
    stages_ = std::move(stages);
    stage_ = stage;
    if (const auto kept = stages_.find(stage); kept != stages_.end())
        recall(map, kept->second);
}

void Eyes::recall(const LevelMap& map, const Recollection& recollection) {
    seenSoFar_ = recollection.seenSoFar;
    depthSeen_ = recollection.depthSeen;
    hasSeenTail_ = recollection.hasSeenTail;
    visited_ = recollection.visited;
    // The level is built anew, so each thing it remembers is named by the new one of the same look that
    // stands where it was first seen, or for one that travels, at one of its stations. Only the name is
    // taken; what it knows of the thing is still all from its memory.
    std::unordered_set<const Entity*> taken;
    for (const Memory& kept : recollection.memories) {
        if (isHarmful(kept.last.look))
            continue;
        const auto isSame = [&](const Ref<Entity>& entity) {
            if (!entity || taken.contains(entity.get()) || lookOf(*entity) != kept.last.look)
                return false;
            const float near = kept.stations.size() > 1 ? stationSpacing : samePlace;
            return std::ranges::any_of(kept.stations, [&](const auto& station) {
                return (station.first - entity->position()).length() <= near;
            });
        };
        const auto found = std::ranges::find_if(map.entities(), isSame);
        if (found == map.entities().end())
            continue;
        Memory memory = kept;
        memory.last.id = found->get();
        memory.last.entity = *found;
        memory.last.animation = memory.firstAnimation;
        memory.velocity = memory.step = {};
        memory.fallRate = 0;
        memory.shookAt.reset();
        taken.insert(found->get());
        serials_[found->get()] = nextSerial_;
        memories_[nextSerial_++] = std::move(memory);
    }
    hasSeenMore_ = !memories_.empty();
}

void Eyes::look(const LevelMap& map, const std::optional<Flyer>& hero) {
    // The part of the level on the screen, whichever way the camera has moved it.
    Sighting sighting{.time = map.engine().now(),
                      .view = map.contentTransform().inverse().apply(map.engine().screen.visible()),
                      .hero = hero};
    for (const Ref<Entity>& entity : map.entities()) {
        const auto look = entity ? lookOf(*entity) : std::nullopt;
        if (!look || (!entity->body() &&
                      (isSurface(*look) || isHarmful(*look) || *look == Look::Wall || *look == Look::Water)))
            continue;
        const Rect box = boxOf(*entity);
        if (!box.intersects(sighting.view))
            continue;
        // Of a long stretch of ground, only the part on the screen is seen.
        const Rect& view = sighting.view;
        sighting.things.push_back(
            {.id = entity.get(),
             .entity = entity,
             .look = *look,
             .place = entity->position(),
             .box = {std::max(box.left, view.left), std::max(box.top, view.top),
                     std::min(box.right, view.right), std::min(box.bottom, view.bottom)},
             .isDrawn = entity->isVisible && entity->alpha > 0,
             .animation = animationOf(*entity),
             .facing = entity->facing(),
             .tipped = entity->rotation,
             .isBoss = dynamic_cast<const Boss*>(entity.get()) != nullptr});
    }
    if (map.groupHud) {
        const Frame arrow = map.game.textures.getFrame("arrow.png");
        for (std::size_t i = 0; i < map.groupHud->numChildren(); ++i) {
            const auto* image = dynamic_cast<const Image*>(&map.groupHud->child(i));
            if (image && image->isVisible && image->rotation == 0 &&
                image->frame().texture == arrow.texture && image->frame().region == arrow.region)
                sighting.arrows.push_back(image->xScale < 0 ? -1 : 1);
        }
    }
    sighting.shadows = shadowsOn(map, sighting.view);
    sightings_.push_back(std::move(sighting));
    if (sightings_.size() > lateFrames)
        sightings_.pop_front();
    if (const Sighting* seen = latest()) {
        remember(*seen);
        // A dialog has opened: the quest giver beside the hero has been met.
        if (!map.isRunning() && lastHero_)
            for (auto& [id, memory] : memories_)
                if (memory.last.look == Look::QuestGiver &&
                    memory.last.box.grown(60).contains(lastHero_->position))
                    met_.insert(memory.last.id);
    }
}

void Eyes::remember(const Sighting& sighting) {
    seenSoFar_ = seenSoFar_ ? seenSoFar_->united(sighting.view) : sighting.view;
    const Rect& view = sighting.view;
    for (auto strip = static_cast<int>(std::ceil(view.left / stripWidth));
         static_cast<float>(strip + 1) * stripWidth <= view.right; ++strip) {
        float& depth = depthSeen_.try_emplace(strip, view.bottom).first->second;
        depth = std::max(depth, view.bottom);
    }
    if (sighting.hero) {
        lastHero_ = sighting.hero;
        visit(sighting.hero->position);
        // A star that the hero passes through is taken, even where the screen does not show it.
        const Rect torso = torsoBox.moved(sighting.hero->position);
        for (auto& [serial, memory] : memories_)
            if (memory.last.look == Look::Star && memory.last.box.intersects(torso))
                memory.last.isDrawn = false;
    }
    for (const Glance& thing : sighting.things) {
        const auto serial = serials_.find(thing.id);
        // What is not drawn has not been seen; the edges of the level are seen in its scenery.
        if (serial == serials_.end()) {
            if (thing.isDrawn || thing.look == Look::Wall) {
                serials_[thing.id] = nextSerial_;
                memories_[nextSerial_++] = {.last = thing,
                                            .seenAt = sighting.time,
                                            .extent = thing.box,
                                            .stations = {{thing.place, thing.box}},
                                            .firstAnimation = thing.animation};
                hasSeenMore_ = hasSeenMore_ || isSurface(thing.look);
            }
            continue;
        }
        Memory& memory = memories_.at(serial->second);
        const float elapsed = toSeconds(sighting.time - memory.seenAt);
        const Vec2 way = thing.place - memory.last.place;
        const Vec2 velocity = way * (1 / std::max(elapsed, 1e-3f));
        const bool isSmooth = elapsed < 0.2f && velocity.length() < fastestMotion;
        const float fallRate = (velocity.y - memory.step.y) / std::max(elapsed, 1e-3f);
        memory.fallRate = isSmooth && fallRate > 200 && fallRate < 2000 ? fallRate : 0;
        if (isSmooth && std::abs(velocity.x) > turningSpeed && std::abs(memory.step.x) > turningSpeed &&
            velocity.x * memory.step.x < 0) {
            memory.turnLeft = std::min(memory.turnLeft, thing.box.center().x);
            memory.turnRight = std::max(memory.turnRight, thing.box.center().x);
        }
        memory.velocity = isSmooth ? (velocity + memory.velocity) * 0.5f : Vec2{};
        memory.step = isSmooth ? velocity : Vec2{};
        if (thing.look == Look::Missile) {
            if (!isSmooth)
                memory.flight.clear();
            memory.flight.emplace_back(sighting.time, thing.place);
            while (memory.flight.back().first - memory.flight.front().first > steadyFlight)
                memory.flight.pop_front();
        }
        if (thing.look == Look::Rock && isSmooth && std::abs(way.x) > 0.3f && way.length() < 6)
            memory.shookAt = sighting.time;
        const bool hasGrown = way.length() < 0.5f && !covers(memory.extent, thing.box);
        memory.extent = way.length() < 0.5f ? memory.extent.united(thing.box) : thing.box;
        memory.last = thing;
        hasSeenTail_ = hasSeenTail_ || (thing.isBoss && thing.animation == "tail");
        memory.seenAt = sighting.time;
        if (!isSurface(thing.look))
            continue;
        hasSeenMore_ = hasSeenMore_ || hasGrown;
        const auto isFar = [&](const auto& station) {
            return (station.first - thing.place).length() > stationSpacing;
        };
        if (std::ranges::all_of(memory.stations, isFar)) {
            memory.stations.emplace_back(thing.place, thing.box);
            hasSeenMore_ = true;
        }
    }
}

float Eyes::depthSeenUnder(const Rect& box) const {
    // The shallowest of the strips that it spans, and nothing where one of them has not been seen whole.
    float depth = never;
    for (auto strip = static_cast<int>(std::floor(box.left / stripWidth));
         static_cast<float>(strip) * stripWidth <= box.right; ++strip) {
        const auto seen = depthSeen_.find(strip);
        depth = std::min(depth, seen == depthSeen_.end() ? -never : seen->second);
    }
    return depth;
}

void Eyes::steered(float speed) {
    steering_.push_back(speed);
    if (steering_.size() > lateFrames)
        steering_.pop_front();
}

std::optional<Flyer> Eyes::hero(const Flyer& now) const {
    const Sighting* seen = latest();
    if (!seen || !seen->hero)
        return std::nullopt;
    Flyer flyer = playForward(*seen->hero, steering_, world_);
    // The mana bar and the pinwheel button are the player's own, and need no watching.
    flyer.glideLeft = now.glideLeft;
    flyer.buttonFrames = now.buttonFrames;
    return flyer;
}

World Eyes::survey(const LevelMap&) {
    world_ = {};
    const Sighting* seen = latest();
    if (!seen)
        return world_;
    // What is gone from the level is forgotten, so that nothing new is taken for it.
    for (auto memory = memories_.begin(); memory != memories_.end();) {
        if (memory->second.last.entity) {
            ++memory;
            continue;
        }
        serials_.erase(memory->second.last.id);
        memory = memories_.erase(memory);
    }
    for (const auto& [id, memory] : memories_) {
        const Glance& last = memory.last;
        const bool isInSight = memory.seenAt == seen->time;
        const Mover mover{.entity = last.entity,
                          .box = isHarmful(last.look) ? last.box : memory.extent,
                          .velocity = isInSight ? memory.velocity : Vec2{}};
        if (last.look == Look::Wall) {
            world_.walls.push_back(mover);
        } else if (last.look == Look::Water) {
            world_.hazards.push_back({mover, LifeBar::maxLife});
        } else if (isHarmful(last.look)) {
            if (last.isDrawn && last.animation != "onDeath" && seen->time - memory.seenAt < creatureMemory) {
                Hazard hazard{mover, likelyDamage, last.look == Look::Creature};
                // What is seen is a quarter of a second old, and a person allows for that in anything that
                // moves.
                if (isInSight)
                    hazard.lead = toSeconds(frameTime * lateFrames);
                if (isInSight && std::abs(memory.step.x) > turningSpeed)
                    hazard.path = shuttle(memory);
                if (isInSight && (last.look == Look::Missile || last.look == Look::Rock)) {
                    hazard.velocity = memory.step;
                    hazard.fallRate = memory.fallRate;
                    if (const auto course = steadyCourse(memory.flight)) {
                        hazard.velocity = course->first;
                        hazard.fallRate = course->second;
                    }
                }
                // A rock that shakes is about to come down on whatever lies below it.
                if (isInSight && memory.shookAt && seen->time - *memory.shookAt < rockWarning &&
                    memory.step.y < 50)
                    hazard.box.bottom += rockFall;
                world_.hazards.push_back(hazard);
            }
        } else if (isSurface(last.look)) {
            Surface surface{mover, kindOf(last)};
            surface.facing = last.facing;
            // One that travels may be anywhere by now, once it is out of sight.
            const bool isGone = memory.stations.size() > 1 && !isInSight;
            surface.solidIn = !last.isDrawn || isGone                                       ? never
                              : last.look == Look::Mushroom && last.animation == "onAction" ? 1
                              : last.look == Look::Log && last.tipped != 0                  ? 0.6f
                                                                                            : 0;
            if (memory.stations.size() > 1) {
                // It moves within the places where it has been seen.
                Rect reach = memory.stations[0].second;
                for (const auto& [place, box] : memory.stations) {
                    surface.stations.push_back(box);
                    reach = reach.united(box);
                }
                // A box that the screen's edge cut when it was seen may be wider than the places it has been
                // seen since, so the leeway always holds where it is now.
                surface.leeway = {std::min(reach.left - last.box.left, 0.f),
                                  std::min(reach.top - last.box.top, 0.f),
                                  std::max(reach.right - last.box.right, 0.f),
                                  std::max(reach.bottom - last.box.bottom, 0.f)};
                if (isInSight)
                    goOn(surface, memory);
            }
            world_.surfaces.push_back(surface);
        }
    }
    // Whatever casts a shadow comes down on it soon, so the hero keeps out from under it. A shadow grows as
    // the thing nears, to about its width.
    for (const Rect& shadow : seen->shadows) {
        const float halfWidth = std::max(shadow.width(), landingWidth) / 2;
        const float middle = shadow.center().x;
        world_.hazards.push_back(
            {{.box = {middle - halfWidth, shadow.top - fallingHeight, middle + halfWidth, shadow.bottom}},
             likelyDamage});
    }
    // Nothing is known to lie below the lowest ground or water that it has seen.
    float lowest = seenSoFar_ ? seenSoFar_->top : 0;
    for (const Surface& surface : world_.surfaces) {
        lowest = std::max(lowest, surface.box.bottom);
        for (const Rect& station : surface.stations)
            lowest = std::max(lowest, station.bottom);
    }
    for (const Hazard& hazard : world_.hazards)
        if (hazard.damage >= LifeBar::maxLife)
            lowest = std::max(lowest, hazard.box.bottom);
    world_.bottom = lowest + fallDepth;
    return world_;
}

const Eyes::Memory* Eyes::memoryOf(const Entity& entity) const {
    const auto serial = serials_.find(&entity);
    return serial == serials_.end() ? nullptr : &memories_.at(serial->second);
}

Mover Eyes::track(Entity& entity) const {
    const Memory* found = memoryOf(entity);
    if (!found)
        return {.entity = entity, .box = boxOf(entity)};
    const Sighting* seen = latest();
    const bool isInSight = seen && found->seenAt == seen->time;
    return {.entity = entity,
            .box = isHarmful(found->last.look) ? found->last.box : found->extent,
            .velocity = isInSight ? found->velocity : Vec2{}};
}

std::vector<std::vector<Goal>> Eyes::goals(const LevelMap& map) {
    enum Rank { Quest, Exit, Teleport, Switch, Fever, RankCount };
    std::vector<std::vector<Goal>> goals(RankCount);
    for (const auto& [id, memory] : memories_) {
        const Glance& last = memory.last;
        if (!last.entity || !last.isDrawn)
            continue;
        const auto want = [&](Rank rank, Goal::Touch touch, bool takesHero) {
            goals[rank].push_back({track(*last.entity), touch, takesHero});
        };
        switch (last.look) {
        case Look::QuestGiver:
            if (!met_.contains(last.id))
                // A quest giver is met by landing on it, as the first one shows.
                want(Quest, Goal::Touch::Feet, true);
            break;
        case Look::QuestItem:
            // The quest slots of the HUD show what is still missing.
            if (map.tableQuestItem.at(last.entity->name)->num > 0)
                want(Quest, Goal::Touch::Any, false);
            break;
        // A gate glows while it opens, and swirls once it takes the hero in.
        case Look::Portal:
        case Look::MiniPortal:
            if (last.animation != "normal")
                want(last.look == Look::Portal ? Exit : Teleport, Goal::Touch::Any,
                     last.animation == "attack");
            break;
        case Look::Switch:
            if (last.animation != "onAction")
                want(Switch, Goal::Touch::Any, false);
            break;
        case Look::Fever: want(Fever, Goal::Touch::Any, true); break;
        default: break;
        }
    }
    return goals;
}

std::vector<std::vector<Goal>> Eyes::frontier(const Chart& chart) {
    const Sighting* seen = latest();
    if (!seen || !lastHero_)
        return {};
    // Where nobody has been yet, and the stars. A star over nothing that has been seen, and that nothing seen
    // is on its way to, shows a leap whose landing is yet to come into view; unless the screen has shown the
    // way down below it deeper than any ground of the stage, and nothing there: that is a chasm.
    float lowestGround = -never;
    for (const Surface& surface : world_.surfaces) {
        lowestGround = std::max(lowestGround, surface.box.top);
        for (const Rect& station : surface.stations)
            lowestGround = std::max(lowestGround, station.top);
    }
    const auto isOverNothing = [&](const Rect& star) {
        const auto isUnder = [&](const Rect& box) {
            return box.top > star.bottom && box.left - 100 < star.right && box.right + 100 > star.left;
        };
        if (depthSeenUnder(star) > lowestGround + chasmDepth)
            return false;
        return std::ranges::none_of(world_.surfaces, [&](const Surface& surface) {
            if (isUnder(surface.box) || std::ranges::any_of(surface.stations, isUnder))
                return true;
            for (float seconds = 0; seconds < rideAhead && surface.velocity != Vec2{}; seconds += 0.5f)
                if (isUnder(surface.boxIn(seconds)))
                    return true;
            return false;
        });
    };
    std::vector<Goal> unknown;
    for (const Chart::Spot& spot : chart.spots())
        if (spot.platform && !isVisited(spot.foot))
            unknown.push_back(spotGoal(spot));
    // A checkpoint whose flag is still down marks the way on too, and stands on ground, seen or not.
    for (const auto& [id, memory] : memories_) {
        const Glance& last = memory.last;
        const bool isWaypoint =
            last.look == Look::Star || (last.look == Look::Checkpoint && last.animation == "normal");
        if (!isWaypoint || !last.isDrawn || !last.entity || givenUp_.contains(last.id))
            continue;
        const Rect& box = last.box;
        const Rect above = last.look == Look::Star ? box : Rect{box.left, box.top, box.right, box.top};
        unknown.push_back({track(*last.entity), Goal::Touch::Any, isOverNothing(above)});
    }

    // On along the stage, or where the HUD's arrow points, first; then a while on the platform underfoot,
    // which may yet move; then anywhere else; then the rides.
    const float ahead = seen->arrows.empty() ? 1 : seen->arrows.front();
    const auto onward = [&](const Goal& goal) { return goal.box.center().x * ahead; };
    std::ranges::sort(unknown, std::greater{}, onward);
    std::vector<std::vector<Goal>> ranks(1);
    // The arrow may point at a gate or a quest giver seen there before, which has changed since.
    if (!seen->arrows.empty())
        for (const auto& [id, memory] : memories_)
            if ((memory.last.look == Look::Portal || memory.last.look == Look::QuestGiver) &&
                memory.last.entity && (memory.last.box.center().x - lastHero_->position.x) * ahead > 0)
                ranks[0].push_back({track(*memory.last.entity), Goal::Touch::Any});
    // The furthest three, and where those are out of reach, the next three of those still ahead.
    const float heroOnward = lastHero_->position.x * ahead;
    for (std::size_t i = 0; i < unknown.size() && (i == 0 || onward(unknown[i]) > heroOnward); i += 3)
        ranks.emplace_back(unknown.begin() + static_cast<std::ptrdiff_t>(i),
                           unknown.begin() + static_cast<std::ptrdiff_t>(std::min(i + 3, unknown.size())));
    ranks.emplace_back();
    if (const auto under = chart.spotUnder(lastHero_->position)) {
        const Ref<Entity>& platform = chart.spots()[*under].platform;
        if (seen->time - progressAt_ >= idleWait)
            waitedOn_.insert(platform.get());
        else if (!waitedOn_.contains(platform.get()))
            ranks.back().push_back({track(*platform), Goal::Touch::Feet});
    }
    ranks.emplace_back();
    if (!unknown.empty()) {
        const auto by = [&](auto key) { return *std::ranges::min_element(unknown, {}, key); };
        ranks.back().push_back(by(onward));
        ranks.back().push_back(by([](const Goal& goal) { return goal.box.center().y; }));
        ranks.back().push_back(by([](const Goal& goal) { return -goal.box.center().y; }));
    }
    ranks.emplace_back();
    // With nothing else left to try, it takes a ride again, which may go further this time; one that has gone
    // out of sight comes back to where it was first seen, so the hero waits as near there as it can stand.
    for (const auto& [id, memory] : memories_) {
        if (!isSurface(memory.last.look) || memory.stations.size() < 2 || !memory.last.entity)
            continue;
        if (memory.seenAt == seen->time) {
            if (!waitedOn_.contains(memory.last.id))
                ranks.back().push_back({track(*memory.last.entity), Goal::Touch::Feet});
            continue;
        }
        const Vec2 home = memory.stations.front().second.center();
        const auto distance = [&](const Chart::Spot& spot) { return (spot.foot - home).length(); };
        const Chart::Spot* nearest = nullptr;
        for (const Chart::Spot& spot : chart.spots())
            if (spot.platform && spot.platform.get() != memory.last.id &&
                (!nearest || distance(spot) < distance(*nearest)))
                nearest = &spot;
        if (nearest)
            ranks.back().push_back(spotGoal(*nearest));
    }
    return ranks;
}

void Eyes::giveUp(const Goal& goal) {
    if (goal.entity)
        givenUp_.insert(goal.entity.get());
    else
        visited_.push_back(goal.box.center());
}

void Eyes::visit(Vec2 position) {
    if (std::ranges::none_of(visited_, [&](Vec2 place) { return (place - position).length() < 50; })) {
        visited_.push_back(position);
        progressAt_ = latest() ? latest()->time : Millis{};
    }
}

bool Eyes::isVisited(Vec2 foot) const {
    return std::ranges::any_of(visited_, [&](Vec2 place) {
        const Vec2 way = foot - place;
        return std::abs(way.x) < 120 && way.y > -60 && way.y < 400;
    });
}

bool Eyes::hasMet(const Goal& goal, const Player&, const Flyer& seen) const {
    return torsoBox.moved(seen.position).intersects(goal.box.grown(20));
}

bool Eyes::isFight(const LevelMap&) const {
    // Once the boss has come into view, the fight lasts until it is seen to die.
    return std::ranges::any_of(memories_, [](const auto& memory) {
        const Glance& last = memory.second.last;
        return last.isBoss && last.entity && last.animation != "onDeath";
    });
}

Goal Eyes::fightGoal(const LevelMap& map) const {
    const Sighting* seen = latest();
    const float heroX = lastHero_ ? lastHero_->position.x : 0;
    const Memory* best = nullptr;
    std::pair<int, float> bestUrgency{};
    bool isBossInSight = false;
    float bossX = 0;
    std::string_view bossAnimation;
    for (const auto& [id, memory] : memories_) {
        const Glance& last = memory.last;
        if (!last.entity || !last.isDrawn || !seen || memory.seenAt != seen->time)
            continue;
        if (last.isBoss) {
            isBossInSight = true;
            bossX = last.box.center().x;
            bossAnimation = last.animation;
        }
        std::optional<int> rank;
        if (last.look == Look::Thunder)
            rank = 0;
        else if (last.look == Look::Creature && last.animation != "onDeath")
            rank = 1;
        else if (last.look == Look::Potion && map.lifeBar->currentLife() < LifeBar::maxLife)
            rank = 2;
        const std::pair urgency{rank.value_or(0), std::abs(last.box.center().x - heroX)};
        if (rank && (!best || urgency < bestUrgency)) {
            best = &memory;
            bestUrgency = urgency;
        }
    }
    if (best)
        return {track(*best->last.entity),
                best->last.look == Look::Creature ? Goal::Touch::Stomp : Goal::Touch::Any};
    // Out of the boss's way, on the hero's side of it if there is room. One that is out of sight may come
    // down anywhere, so the hero keeps going from one side of the arena to the other.
    const float halfWidth = map.game.screen.actualWidth / 2;
    float place = waitingSide_ * halfWidth / 2;
    if (isBossInSight && (bossAnimation == "tail" || (hasSeenTail_ && bossAnimation == "attack" &&
                                                      std::abs(bossX) < halfWidth * tailRange))) {
        // Once it has been seen to, a boss that dives may come up with its tail where the hero is, and
        // strike again where the hero is then: the hero keeps going, towards the roomier side.
        const float away = heroX > 0 ? -dodgingDistance : dodgingDistance;
        place = heroX + away;
    } else if (isBossInSight) {
        const float side = heroX < bossX ? -waitingDistance : waitingDistance;
        place = std::abs(bossX + side) < halfWidth - 50 ? bossX + side : bossX - side;
    } else if (std::abs(heroX - place) < 80) {
        waitingSide_ = -waitingSide_;
        place = -place;
    }
    return {{.box = Rect::around({place, 0}, {})}};
}

std::string Eyes::describe(Vec2 place) const {
    std::string near;
    for (const auto& [id, memory] : memories_) {
        const Glance& last = memory.last;
        if ((isHarmful(last.look) || last.look == Look::Water) && last.box.grown(120).contains(place))
            near += fmt::format("{} {} at ({:.0f}, {:.0f})", near.empty() ? "" : ",", lookName(last.look),
                                last.box.center().x, last.box.center().y);
    }
    return near.empty() ? " with nothing harmful seen near" : " by" + near;
}

std::string Eyes::summary() const {
    if (!seenSoFar_)
        return " It had seen nothing.";
    const auto surfaces = std::ranges::count_if(
        memories_, [](const auto& memory) { return isSurface(memory.second.last.look); });
    return fmt::format(" It had seen the level from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), with {} surfaces.",
                       seenSoFar_->left, seenSoFar_->top, seenSoFar_->right, seenSoFar_->bottom, surfaces);
}

std::string_view Eyes::lookName(Look look) {
    switch (look) {
    case Look::Water: return "water";
    case Look::Creature: return "a creature";
    case Look::Spiked: return "spikes";
    case Look::Missile: return "a missile";
    case Look::Rock: return "a falling rock";
    default: return "something";
    }
}

} // namespace kipzo::pilot
