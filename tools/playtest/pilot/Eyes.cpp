#include "playtest/pilot/Eyes.hpp"

#include "level/LifeBar.hpp"

namespace kipzo::pilot {

namespace {

/// How much a hit costs is learnt by taking one; this is a middling one.
constexpr int likelyDamage = 30;
/// A creature out of sight has gone on somewhere; it is kept in mind only so long.
constexpr Millis creatureMemory = 2s;
/// How long the way below a shaking rock is kept clear, and how far down.
constexpr Millis rockWarning = 700ms;
constexpr float rockFall = 900;
/// How far above its shadow something that casts one may be, and how wide it is.
constexpr float fallingHeight = 1000;
constexpr float landingWidth = 90;
/// Two turning places closer than this are one.
constexpr float shortestShuttle = 100;
/// A hero that falls this far below the lowest ground it has seen is taken to be lost.
constexpr float fallDepth = 200;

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
        surface.leeway.right = Eyes::never;
    if (velocity.x < -moving)
        surface.leeway.left = -Eyes::never;
    if (velocity.y > moving)
        surface.leeway.bottom = Eyes::never;
    if (velocity.y < -moving)
        surface.leeway.top = -Eyes::never;
    if (memory.stations.size() < 5 || strayOf(memory.stations) < 40)
        return;
    Rect ring = Rect::at(memory.stations.front().first, {});
    for (const auto& [place, box] : memory.stations)
        ring = ring.united(Rect::at(place, {}));
    surface.arm = memory.last.place - ring.center();
    surface.turnRate = (surface.arm.x * velocity.y - surface.arm.y * velocity.x) /
                       std::max(surface.arm.length() * surface.arm.length(), 1.f);
    surface.velocity = {};
    surface.leeway = {-Eyes::never, -Eyes::never, Eyes::never, Eyes::never};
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
    if (flight.empty() || flight.back().first - flight.front().first < Eyes::steadyFlight - frameTime)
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
    if (memory.turnRight - memory.turnLeft < shortestShuttle || std::abs(memory.step.y) > Eyes::turningSpeed)
        return {};
    return [=](float seconds) {
        const float length = right - left;
        const float along = std::abs(std::remainder(start - left + speed * seconds, 2 * length));
        return Vec2{left + along - start, 0};
    };
}

} // namespace

void Eyes::look(const LevelMap& map, const std::optional<Flyer>& hero) {
    sightings_.push_back(glanceAt(map, hero));
    sightings_.back().asked = steering_.empty() ? 0 : steering_.back();
    if (sightings_.size() > lateFrames)
        sightings_.pop_front();
    if (!hero)
        heroSeen_.reset();
    if (const Sighting* seen = latest()) {
        // Off the screen, the hero goes on as steered, as far as a player can tell.
        constexpr std::size_t longestGuess = 180;
        if (seen->hero) {
            heroSeen_ = seen->hero;
            sinceHeroSeen_.assign(steering_.begin(), steering_.end());
        } else if (heroSeen_ && !steering_.empty()) {
            sinceHeroSeen_.push_back(steering_.back());
            if (sinceHeroSeen_.size() > longestGuess)
                heroSeen_.reset();
        }
        remember(*seen);
        learn(*seen);
        // A dialog has opened: the quest giver beside the hero has been met.
        if (seen->isDialogShown && lastHero_)
            for (const auto& [serial, memory] : memories_)
                if (memory.last.look == Look::QuestGiver &&
                    memory.last.box.grown(60).contains(lastHero_->position))
                    met_.insert(serial);
    }
}

void Eyes::steered(float speed) {
    steering_.push_back(speed);
    if (steering_.size() > lateFrames)
        steering_.pop_front();
}

std::optional<Flyer> Eyes::hero(const Flyer& now) const {
    if (!heroSeen_)
        return std::nullopt;
    Flyer flyer = playForward(*heroSeen_, sinceHeroSeen_, world_);
    // The mana bar and the pinwheel button are the player's own, and need no watching: the finger on the
    // button knows how long it has held it, and the bar refills too slowly to have changed in a moment.
    flyer.glideLeft = now.glideLeft;
    flyer.buttonFrames = now.buttonFrames;
    return flyer;
}

World Eyes::survey(const LevelMap&) {
    world_ = {};
    const Sighting* seen = latest();
    if (!seen)
        return world_;
    for (const auto& [serial, memory] : memories_) {
        const Glance& last = memory.last;
        const bool isInSight = memory.seenAt == seen->time;
        const Mover mover = moverOf(serial, memory);
        if (last.look == Look::Wall) {
            if (memory.isShown)
                world_.walls.push_back(mover);
        } else if (last.look == Look::Water) {
            world_.hazards.push_back({mover, LifeBar::maxLife});
        } else if (isHarmful(last.look)) {
            if (last.animation != "onDeath" && seen->time - memory.seenAt < creatureMemory) {
                Hazard hazard{mover, likelyDamage, last.look == Look::Creature};
                // What is seen is a quarter of a second old, and a person allows for that in anything that
                // moves.
                if (isInSight)
                    hazard.lead = toSeconds(frameTime * lateFrames);
                if (isInSight && std::abs(memory.step.x) > Eyes::turningSpeed)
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
            // A springcap throws the hero up from its middle, as far as it has been seen.
            surface.throwX = memory.extent.center().x;
            surface.throwing = lessons_.throwing.value_or(likelyThrow());
            // One that travels may be anywhere by now, once it is out of sight.
            // Under the HUD or a button, where it was last seen and where it went, it is still.
            const bool isAway =
                memory.travels() && !isInSight && !isBehindCover(memory) && !seen->isCovered(memory.last.box);
            surface.solidIn = isAway || memory.hasVanished ? never : openFor(serial, memory);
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
                if (isInSight || isBehindCover(memory))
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

bool Eyes::isInSight(const Memory& memory) const {
    const Sighting* seen = latest();
    return seen && memory.seenAt == seen->time;
}

Mover Eyes::moverOf(std::size_t serial, const Memory& memory) const {
    Mover mover{.entity = thingOf(serial),
                .box = isHarmful(memory.last.look) ? memory.last.box : memory.extent,
                .velocity = isInSight(memory) ? memory.velocity : Vec2{}};
    if (isBehindCover(memory)) {
        mover.velocity = memory.velocity;
        mover.box = mover.box.moved(memory.velocity * toSeconds(latest()->time - memory.seenAt));
    }
    return mover;
}

bool Eyes::isBehindCover(const Memory& memory) const {
    constexpr Millis longestUnder = 1500ms;
    const Sighting* seen = latest();
    if (!seen || memory.seenAt == seen->time || seen->time - memory.seenAt > longestUnder)
        return false;
    const Rect now = memory.last.box.moved(memory.velocity * toSeconds(seen->time - memory.seenAt)).grown(10);
    return std::ranges::any_of(seen->covers, [&](const Rect& cover) { return cover.intersects(now); });
}

std::optional<Mover> Eyes::track(Thing thing) const {
    if (!thing)
        return std::nullopt;
    const auto memory = memories_.find(serialOf(thing));
    return memory == memories_.end() ? std::nullopt : std::optional(moverOf(memory->first, memory->second));
}

Thing Eyes::thingOf(const Entity& entity) const {
    const auto serial = serials_.find(&entity);
    return serial == serials_.end() ? Thing() : thingOf(serial->second);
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
