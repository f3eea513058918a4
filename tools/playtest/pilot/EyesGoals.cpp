#include "playtest/pilot/Eyes.hpp"

#include "level/LifeBar.hpp"

namespace kipzo::pilot {

namespace {

constexpr float waitingDistance = 215;
/// Of the arena's half width: a boss that dives nearer the middle than this may strike anywhere.
constexpr float tailRange = 0.8f;
/// How far the hero goes on from where a tail may strike.
constexpr float dodgingDistance = 250;
/// How long the hero waits on a platform for something to happen before it turns back.
constexpr Millis idleWait = 3s;
/// Empty space seen this far below the lowest ground of a stage is a chasm, not a drop to ground out of view.
constexpr float chasmDepth = 50;
/// How far ahead a ride is followed, in seconds, to see whether it passes under a star.
constexpr float rideAhead = 10;

Goal spotGoal(const Chart::Spot& spot) {
    return {{.box = Rect::around(spot.foot - Vec2{0, 40}, {60, 60})}};
}

} // namespace

std::vector<std::vector<Goal>> Eyes::goals(const LevelMap&) {
    enum Rank { Quest, Exit, Teleport, Switch, Fever, RankCount };
    std::vector<std::vector<Goal>> goals(RankCount);
    for (const auto& [serial, memory] : memories_) {
        const Glance& last = memory.last;
        const auto want = [&](Rank rank, Goal::Touch touch, bool takesHero) {
            goals[rank].push_back({moverOf(serial, memory), touch, takesHero});
        };
        switch (last.look) {
        case Look::QuestGiver:
            if (!met_.contains(serial))
                // A quest giver is met by landing on it, as the first one shows.
                want(Quest, Goal::Touch::Feet, true);
            break;
        case Look::QuestItem:
            if (isMissing(last))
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
    for (const auto& [serial, memory] : memories_) {
        const Glance& last = memory.last;
        const bool isWaypoint =
            last.look == Look::Star || (last.look == Look::Checkpoint && last.animation == "normal");
        if (!isWaypoint)
            continue;
        const Rect& box = last.box;
        const Rect above = last.look == Look::Star ? box : Rect{box.left, box.top, box.right, box.top};
        unknown.push_back({moverOf(serial, memory), Goal::Touch::Any, isOverNothing(above)});
    }

    // On along the stage, or where the HUD's arrow points, first; then a while on the platform underfoot,
    // which may yet move; then anywhere else; then the rides.
    const float ahead = seen->arrows.empty() ? 1 : seen->arrows.front();
    const auto onward = [&](const Goal& goal) { return goal.box.center().x * ahead; };
    std::ranges::sort(unknown, std::greater{}, onward);
    std::vector<std::vector<Goal>> ranks(1);
    // The arrow may point at a gate or a quest giver seen there before, which has changed since.
    if (!seen->arrows.empty())
        for (const auto& [serial, memory] : memories_)
            if ((memory.last.look == Look::Portal || memory.last.look == Look::QuestGiver) &&
                (memory.last.box.center().x - lastHero_->position.x) * ahead > 0)
                ranks[0].push_back({moverOf(serial, memory), Goal::Touch::Any});
    // The furthest three, and where those are out of reach, the next three of those still ahead; what lies
    // behind waits until the platform underfoot has had its chance to move.
    const float heroOnward = lastHero_->position.x * ahead;
    const auto stillAhead = static_cast<std::size_t>(
        std::ranges::count_if(unknown, [&](const Goal& goal) { return onward(goal) > heroOnward; }));
    for (std::size_t i = 0; i < unknown.size() && (i == 0 || i < stillAhead); i += 3)
        ranks.emplace_back(unknown.begin() + static_cast<std::ptrdiff_t>(i),
                           unknown.begin() + static_cast<std::ptrdiff_t>(
                                                 std::min(i + 3, i == 0 ? unknown.size() : stillAhead)));
    ranks.emplace_back();
    if (const auto under = chart.spotUnder(lastHero_->position)) {
        const Thing platform = chart.spots()[*under].platform;
        if (seen->time - progressAt_ >= idleWait)
            waitedOn_.insert(serialOf(platform));
        else if (const auto tracked = track(platform); tracked && !waitedOn_.contains(serialOf(platform)))
            ranks.back().push_back({*tracked, Goal::Touch::Feet});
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
    for (const auto& [serial, memory] : memories_) {
        if (!memory.travels())
            continue;
        if (memory.seenAt == seen->time) {
            if (!waitedOn_.contains(serial))
                ranks.back().push_back({moverOf(serial, memory), Goal::Touch::Feet});
            continue;
        }
        const Vec2 home = memory.stations.front().second.center();
        const auto distance = [&](const Chart::Spot& spot) { return (spot.foot - home).length(); };
        const Chart::Spot* nearest = nullptr;
        for (const Chart::Spot& spot : chart.spots())
            if (spot.platform && spot.platform != thingOf(serial) &&
                (!nearest || distance(spot) < distance(*nearest)))
                nearest = &spot;
        if (nearest)
            ranks.back().push_back(spotGoal(*nearest));
    }
    return ranks;
}

bool Eyes::hasMet(const Goal& goal, const Player&, const Flyer& seen) const {
    return torsoBox.moved(seen.position).intersects(goal.box.grown(20));
}

bool Eyes::isFight(const LevelMap&) const {
    // Once the boss has come into view, the fight lasts until it is seen to die.
    return std::ranges::any_of(memories_, [](const auto& memory) {
        const Glance& last = memory.second.last;
        return last.isBoss && last.animation != "onDeath";
    });
}

Goal Eyes::fightGoal(const LevelMap& map) const {
    const Sighting* seen = latest();
    const float heroX = lastHero_ ? lastHero_->position.x : 0;
    std::optional<std::size_t> best;
    std::pair<int, float> bestUrgency{};
    bool isBossInSight = false;
    float bossX = 0;
    std::string_view bossAnimation;
    for (const auto& [serial, memory] : memories_) {
        const Glance& last = memory.last;
        if (!seen || memory.seenAt != seen->time)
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
        else if (last.look == Look::Potion && health(map) < LifeBar::maxLife)
            rank = 2;
        const std::pair urgency{rank.value_or(0), std::abs(last.box.center().x - heroX)};
        if (rank && (!best || urgency < bestUrgency)) {
            best = serial;
            bestUrgency = urgency;
        }
    }
    if (best) {
        const Memory& memory = memories_.at(*best);
        return {moverOf(*best, memory),
                memory.last.look == Look::Creature ? Goal::Touch::Stomp : Goal::Touch::Any};
    }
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

} // namespace kipzo::pilot
