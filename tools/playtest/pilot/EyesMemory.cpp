#include "playtest/pilot/Eyes.hpp"

namespace kipzo::pilot {

namespace {

constexpr float fastestMotion = 2500;
/// Where a travelling platform has been seen, this far apart.
constexpr float stationSpacing = 70;
/// The level is remembered in strips this wide for how far down the screen has shown it.
constexpr float stripWidth = 50;
/// Of what it saw in a stage before a game over, what is found again in the same place when the stage begins
/// anew; what was on its way somewhere is not.
constexpr float samePlace = 1;

bool covers(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

} // namespace

void Eyes::enter(const LevelMap&, const std::string& stage) {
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
    const Lessons lessons = lessons_;
    Footing footing = std::move(footing_);
    *this = Eyes();
    stages_ = std::move(stages);
    // What it has learnt by watching holds in every stage.
    lessons_ = lessons;
    footing_ = std::move(footing);
    stage_ = stage;
    if (const auto kept = stages_.find(stage); kept != stages_.end())
        recall(kept->second);
}

void Eyes::recall(const Recollection& recollection) {
    seenSoFar_ = recollection.seenSoFar;
    depthSeen_ = recollection.depthSeen;
    hasSeenTail_ = recollection.hasSeenTail;
    visited_ = recollection.visited;
    // The level is built anew, as it was when it was first seen. What moves of itself is not where it was;
    // the rest is known again by its look and its place once it is seen, and until then it is taken to be
    // where it was.
    for (const Memory& kept : recollection.memories) {
        if (isHarmful(kept.last.look))
            continue;
        Memory memory = kept;
        memory.last.id = nullptr;
        memory.last.lifetime = {};
        memory.last.animation = memory.firstAnimation;
        memory.velocity = memory.step = {};
        memory.fallRate = 0;
        memory.shookAt.reset();
        memory.flight.clear();
        memories_[nextSerial_++] = std::move(memory);
    }
    hasSeenMore_ = !memories_.empty();
}

void Eyes::remember(const Sighting& sighting) {
    seenSoFar_ = seenSoFar_ ? seenSoFar_->united(sighting.view) : sighting.view;
    const Rect& view = sighting.view;
    for (auto strip = static_cast<int>(std::ceil(view.left / stripWidth));
         static_cast<float>(strip + 1) * stripWidth <= view.right; ++strip) {
        float& depth = depthSeen_.try_emplace(strip, view.bottom).first->second;
        depth = std::max(depth, view.bottom);
    }
    std::unordered_set<std::size_t> seen;
    for (const Glance& thing : sighting.things)
        seen.insert(recognise(thing, sighting.time));
    noteWalls(sighting);
    footing_.watch(sighting);
    if (sighting.hero) {
        lastHero_ = sighting.hero;
        visit(sighting.hero->position);
        // A star that the hero passes through is taken, even where the screen does not show it.
        const Rect torso = torsoBox.moved(sighting.hero->position);
        std::vector<std::size_t> taken;
        for (const auto& [serial, memory] : memories_)
            if (memory.last.look == Look::Star && !seen.contains(serial) && memory.last.box.intersects(torso))
                taken.push_back(serial);
        for (const std::size_t serial : taken)
            forget(serial);
    }
    forgetWhatHasGone(sighting, seen);
}

std::size_t Eyes::recognise(const Glance& thing, Millis time) {
    if (const auto known = serials_.find(thing.id); known != serials_.end()) {
        Memory& memory = memories_.at(known->second);
        if (memory.last.lifetime == thing.lifetime) {
            update(memory, thing, time);
            return known->second;
        }
        // Something else is drawn now under the name of one that has gone.
        forget(known->second);
    }
    // One that it saw before a game over, or ground that vanished, where it was then.
    for (auto& [serial, memory] : memories_) {
        if ((memory.last.id && !memory.hasVanished) || memory.last.look != thing.look)
            continue;
        const float near = memory.stations.size() > 1 ? stationSpacing : samePlace;
        if (std::ranges::any_of(memory.stations, [&](const auto& station) {
                return (station.first - thing.place).length() <= near;
            })) {
            if (const auto named = serials_.find(memory.last.id);
                named != serials_.end() && named->second == serial)
                serials_.erase(named);
            serials_[thing.id] = serial;
            memory.seenAt = time;
            // What it saw of it where it was last seen is here now: a ride that it saw far out over a chasm
            // is back at home, as wide as it was there.
            memory.extent = memory.extent.moved(thing.place - memory.last.place);
            memory.last.place = thing.place;
            update(memory, thing, time);
            return serial;
        }
    }
    const std::size_t serial = nextSerial_++;
    serials_[thing.id] = serial;
    memories_[serial] = {.last = thing,
                         .seenAt = time,
                         .extent = thing.box,
                         .stations = {{thing.place, thing.box}},
                         .firstAnimation = thing.animation};
    hasSeenMore_ = hasSeenMore_ || isSurface(thing.look);
    return serial;
}

void Eyes::update(Memory& memory, const Glance& thing, Millis time) {
    // Its motion is only what follows from one sighting to the next.
    const float elapsed = toSeconds(time - memory.seenAt);
    const Vec2 way = thing.place - memory.last.place;
    const Vec2 velocity = way * (1 / std::max(elapsed, 1e-3f));
    const bool isSmooth = elapsed > 0 && elapsed < 0.2f && velocity.length() < fastestMotion;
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
        memory.flight.emplace_back(time, thing.place);
        while (memory.flight.back().first - memory.flight.front().first > steadyFlight)
            memory.flight.pop_front();
    }
    if (thing.look == Look::Rock && isSmooth && std::abs(way.x) > 0.3f && way.length() < 6)
        memory.shookAt = time;
    const bool hasGrown = way.length() < 0.5f && !covers(memory.extent, thing.box);
    // A drawing changes from frame to frame as it sways or crumbles; only where the screen's edge or a cover
    // cuts it is what was seen of it before still worth adding to what is seen now.
    memory.extent = way.length() < 0.5f && thing.isCut ? memory.extent.united(thing.box) : thing.box;
    memory.last = thing;
    memory.hasVanished = false;
    hasSeenTail_ = hasSeenTail_ || (thing.isBoss && thing.animation == "tail");
    memory.seenAt = time;
    if (!isSurface(thing.look))
        return;
    hasSeenMore_ = hasSeenMore_ || hasGrown;
    const auto isFar = [&](const auto& station) {
        return (station.first - thing.place).length() > stationSpacing;
    };
    if (std::ranges::all_of(memory.stations, isFar)) {
        memory.stations.emplace_back(thing.place, thing.box);
        hasSeenMore_ = true;
    }
}

void Eyes::noteWalls(const Sighting& sighting) {
    // The side of ground or water is drawn where it ends, and a wall that stands there is the bank below it.
    constexpr float cliffReach = 50;
    // A boss's arena is the screen, whose edges are its walls.
    const bool isArena =
        std::ranges::any_of(memories_, [](const auto& memory) { return memory.second.last.isBoss; });
    const Rect& view = sighting.view;
    for (auto& [serial, memory] : memories_) {
        if (memory.last.look != Look::Wall || memory.isShown || memory.seenAt != sighting.time)
            continue;
        const Rect& wall = memory.extent;
        const bool isScreenEdge =
            std::abs(wall.right - view.left) < cliffReach || std::abs(wall.left - view.right) < cliffReach;
        // Only by a side of a drawing that the screen shows, not by the screen's edge that cuts one.
        memory.isShown =
            (isArena && isScreenEdge) || std::ranges::any_of(sighting.things, [&](const Glance& thing) {
                const Rect& ground = thing.box;
                const bool showsLeft =
                    ground.left > view.left + 1 && std::abs(wall.left - ground.left) < cliffReach;
                const bool showsRight =
                    ground.right < view.right - 1 && std::abs(wall.right - ground.right) < cliffReach;
                return (isSurface(thing.look) || thing.look == Look::Water) && ground.top > view.top + 1 &&
                       std::abs(wall.top - ground.top) < cliffReach && (showsLeft || showsRight);
            });
        hasSeenMore_ = hasSeenMore_ || memory.isShown;
    }
    // A hero that is steered sideways and goes nowhere has met a wall, which is known from then on.
    constexpr float steered = 60;
    if (!sighting.hero || !lastHero_ || std::abs(sighting.asked) < steered ||
        std::abs(sighting.hero->position.x - lastHero_->position.x) >
            std::abs(sighting.asked) * toSeconds(frameTime) / 4)
        return;
    const Rect torso = torsoBox.moved(sighting.hero->position).grown(6);
    for (auto& [serial, memory] : memories_)
        if (memory.last.look == Look::Wall && memory.extent.intersects(torso) &&
            (memory.extent.center().x - sighting.hero->position.x) * sighting.asked > 0 &&
            !std::exchange(memory.isShown, true))
            hasSeenMore_ = true;
}

void Eyes::forgetWhatHasGone(const Sighting& sighting, const std::unordered_set<std::size_t>& seen) {
    // A thing has gone when the screen shows the place where it was last seen, and it is not drawn there. Of
    // one that was on the move, the whole of that place must be in view, and the whole of it must have been
    // seen there, as it may only have gone on, past the edge that cut it; one seen to travel to and fro has
    // not gone but is on its way. Ground that has gone is still remembered, as a way that held once and may
    // again.
    std::vector<std::size_t> gone;
    for (auto& [serial, memory] : memories_) {
        if (seen.contains(serial) || memory.last.look == Look::Wall || memory.travels() || memory.hasVanished)
            continue;
        const Rect& place = memory.last.box;
        const bool wasStill = memory.step == Vec2{};
        if (!(wasStill ? place.intersects(sighting.view)
                       : !memory.last.isCut && covers(sighting.view, place)))
            continue;
        // Under the HUD or a button, the place does not show.
        if (wasStill ? sighting.isCovered(place)
                     : std::ranges::any_of(sighting.covers,
                                           [&](const Rect& cover) { return cover.intersects(place); }))
            continue;
        if (isSurface(memory.last.look))
            memory.hasVanished = true;
        else
            gone.push_back(serial);
    }
    for (const std::size_t serial : gone)
        forget(serial);
}

void Eyes::forget(std::size_t serial) {
    const auto memory = memories_.find(serial);
    if (memory == memories_.end())
        return;
    if (const auto named = serials_.find(memory->second.last.id);
        named != serials_.end() && named->second == serial)
        serials_.erase(named);
    memories_.erase(memory);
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

} // namespace kipzo::pilot
