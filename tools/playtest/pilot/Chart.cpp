/*
 * Works out where the hero can stand and which bounces lead from one place to another, then
 * measures how far each place is from a goal. The constructor lays out the spots first and
 * explores afterwards, since flights are simulated in still_, a world at rest that must hold its
 * surfaces by then. spots_, surfaceOf_ and linksTo_ share one index. Links are stored under the
 * spot they lead to, so distancesTo() can search backwards from the goal. Costs are in seconds,
 * with tolls on top.
 */
#include "playtest/pilot/Chart.hpp"

#include "level/LifeBar.hpp"

#include <queue>

namespace kipzo::pilot {

namespace {

constexpr float spotSpacing = 110;
constexpr float bounceReach = 720;
constexpr float glideReach = 1200;
/// Less than this is not a landing that anyone could count on.
constexpr float leastGrip = 14;
/// The wait for the mana, the wait for a platform, and a reason to keep off quicksand.
constexpr float glideToll = 2.5f;
constexpr float boardingToll = 1;
constexpr float quicksandToll = 1;
constexpr float secondsToTheNextStation = 0.6f;

bool travels(const Surface& surface) {
    return !surface.stations.empty();
}

} // namespace

Chart::Chart(const World& world, bool canGlide)
    : canGlide_(canGlide), still_{.walls = world.walls, .bottom = world.bottom} {
    // Only hazards that kill from full life are kept, so the flights here take no account of
    // lesser ones.
    std::ranges::copy_if(world.hazards, std::back_inserter(still_.hazards),
                         [](const Hazard& hazard) { return hazard.damage >= LifeBar::maxLife; });
    for (const Surface& surface : world.surfaces) {
        if (!travels(surface))
            addSpots(surface, std::nullopt);
        // A travelling platform is entered once for each station, as if it stood there, so it can
        // occur several times in still_.
        for (std::size_t station = 0; station < surface.stations.size(); ++station)
            addSpots(surface, station);
    }
    linksTo_.resize(spots_.size());
    for (std::size_t from = 0; from < spots_.size(); ++from)
        explore(from);
}

void Chart::addSpots(const Surface& surface, std::optional<std::size_t> station) {
    Surface resting{{.entity = surface.entity, .box = station ? surface.stations[*station] : surface.box},
                    surface.kind};
    resting.facing = surface.facing;
    resting.throwX = surface.throwX;
    resting.throwing = surface.throwing;
    // One station is enough to keep travels() true for the copy, which the landing checks rely on.
    if (station)
        resting.stations = {resting.box};
    still_.surfaces.push_back(resting);

    const float inset = std::min(station ? 30.f : 8.f, resting.box.width() / 2);
    const float span = surface.kind == Surface::Kind::Mushroom ? 0 : resting.box.width() - 2 * inset;
    // An even number of gaps puts a spot in the middle, with neighbours at most spotSpacing apart.
    // A still surface 316 wide has a span of 300 between its insets: 300 / 110 / 2 rounds up to 2,
    // which makes 4 gaps of 75 and 5 spots. A span of 0 gives one spot in the centre.
    const int gaps = 2 * static_cast<int>(std::ceil(span / spotSpacing / 2));
    for (int i = 0; i <= gaps; ++i) {
        const float offset = gaps > 0 ? span * (1.f * i / gaps - 0.5f) : 0;
        spots_.push_back({surface.entity, {resting.box.center().x + offset, resting.box.top}, station});
        // An index stays valid while still_.surfaces goes on growing, where a pointer would not.
        surfaceOf_.push_back(still_.surfaces.size() - 1);
    }
}

Flyer Chart::flyerAt(std::size_t spot) const {
    Flyer flyer = Flyer::takingOff(spots_[spot].foot, still_.surfaces[surfaceOf_[spot]]);
    flyer.glideLeft = canGlide_ ? fullGlide : 0;
    return flyer;
}

// Links a spot to wherever its bounces land, which need not be the spot aimed at. One spot must be
// finished before the next begins, as isLinked() depends on it.
void Chart::explore(std::size_t from) {
    const Spot& start = spots_[from];
    const World near = still_.between(start.foot.x - glideReach, start.foot.x + glideReach);
    const Rect& ground = still_.surfaces[surfaceOf_[from]].box;
    for (const float pastTheEdge : {ground.left - 60, ground.right + 60})
        tryBounce(from, {.target = pastTheEdge}, near);

    for (std::size_t to = 0; to < spots_.size(); ++to) {
        const Spot& end = spots_[to];
        const Vec2 way = end.foot - start.foot;
        const bool isSamePlatform = end.platform == start.platform;
        // Here the platform carries the hero, so no flight is tried and the cost is that of the
        // ride.
        if (isSamePlatform && start.station && way.length() <= spotSpacing)
            link(from, to, secondsToTheNextStation);
        // Leaves out the rest of the same ride, spots more than 320 higher (y grows downwards) and
        // those too far to the side.
        if ((isSamePlatform && start.station) || way.y < -320 || std::abs(way.x) > glideReach)
            continue;
        if (std::abs(way.x) <= bounceReach && !isLinked(from, to))
            tryBounce(from, {.target = end.foot.x}, near);
        // A glide is tried only where no link has been found yet, since its toll makes it the
        // dearer way.
        if (canGlide_ && !isSamePlatform && !isLinked(from, to))
            tryBounce(from, {.target = end.foot.x, .glideFrames = fullGlide - 4}, near);
    }
}

void Chart::tryBounce(std::size_t from, const Plan& plan, const World& near) {
    // Returning true ends the flight at this landing; false lets it go on, so one flight can link
    // a travelling platform and then the ground below it.
    fly(flyerAt(from), plan, near, nullptr, [&](const Outcome& landing) {
        const Surface& surface = *landing.surface;
        const auto to = spotOn(surface.entity, landing.foot);
        const bool isOwnRide = travels(surface) && surface.entity == spots_[from].platform;
        // A travelling platform needs a grip of 42 instead of 14. The costs add up: a gliding
        // flight of 1.2 s that lands on one 300 to the side costs 1.2 + 2.5 + 1 + 0.3 = 5.
        if (to && !isOwnRide && landing.grip >= leastGrip * (travels(surface) ? 3 : 1))
            link(from, *to,
                 toSeconds(frameTime * landing.frames) + (plan.glideFrames > 0 ? glideToll : 0) +
                     (travels(surface) ? boardingToll : 0) +
                     (surface.kind == Surface::Kind::Quicksand ? quicksandToll : 0) +
                     // So that of two spots as many bounces away, the one further on is the better.
                     std::abs(landing.foot.x - spots_[from].foot.x) / 1000);
        // A travelling platform may just as well be elsewhere.
        return !travels(surface);
    });
}

// Two spots may get several links of different cost; the search settles on the cheapest.
void Chart::link(std::size_t from, std::size_t to, float seconds) {
    if (from != to)
        linksTo_[to].push_back({from, seconds});
}

// Looking at the last link is enough because the spots are explored one after another, which
// leaves the newest links at the back. Exploring in another order would break this.
bool Chart::isLinked(std::size_t from, std::size_t to) const {
    return !linksTo_[to].empty() && linksTo_[to].back().from == from;
}

float Chart::secondsToTouch(std::size_t spot, const Goal& goal) const {
    const Vec2 way = goal.box.center() - spots_[spot].foot;
    if (std::abs(way.x) > glideReach + goal.box.width() / 2)
        return unreachable;
    const World near = still_.between(spots_[spot].foot.x - glideReach, spots_[spot].foot.x + glideReach);
    const float aim = goal.box.center().x;
    // Having touched it, the hero must be able to stay, turn back or go on.
    for (const int glideFrames : {0, fullGlide - 4})
        for (const float after : {aim, spots_[spot].foot.x, aim + way.x}) {
            // From a spot at x 100 with the goal at 400, the plans pass by 400 and then make for
            // 400, 100 or 700.
            const Plan plan{.via = aim, .viaFrames = 1000, .target = after, .glideFrames = glideFrames};
            const Outcome outcome = fly(flyerAt(spot), plan, near, &goal, [&](const Outcome& landing) {
                return !travels(*landing.surface) || landing.touchesGoal;
            });
            // Touching is not enough: the flight must also end on a surface, unless the goal takes
            // the hero. The first plan that works decides, plain bounces before glides. A goal 300
            // to the side costs 1 + 0.6 = 1.6, or 5.6 with a glide.
            if (outcome.touchesGoal && (outcome.surface || goal.takesHero))
                return 1 + std::abs(way.x) / 500 + (glideFrames > 0 ? glideToll + 1.5f : 0);
        }
    return unreachable;
}

// Dijkstra's search, run backwards from the goal; a spot with no way there stays unreachable. The
// links date from the construction, while world tells which platforms are parked now.
Chart::Distances Chart::distancesTo(const Goal& goal, const World& world) const {
    std::vector<bool> isUsable;
    for (const Spot& spot : spots_) {
        const auto isParked = [&](const Surface& surface) {
            return surface.isParked && surface.entity == spot.platform;
        };
        // A spot drops out when its platform is gone. While a platform is parked, its spots at
        // stations other than the first drop out too.
        isUsable.push_back(spot.platform &&
                           (spot.station.value_or(0) == 0 || std::ranges::none_of(world.surfaces, isParked)));
    }

    Goal resting = goal;
    resting.velocity = {};
    resting.fallRate = 0;
    Distances distances(spots_.size(), unreachable);
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // A cheaper offer adds an entry and leaves the old one in the queue. A spot offered at 5 and
    // then at 3 comes out at 3 first; the entry of 5 no longer matches its distance and is
    // skipped.
    const auto offer = [&](std::size_t spot, float seconds) {
        if (isUsable[spot] && seconds < distances[spot])
            open.emplace(distances[spot] = seconds, spot);
    };
    for (std::size_t spot = 0; spot < spots_.size(); ++spot)
        if (isUsable[spot])
            offer(spot, secondsToTouch(spot, resting));
    while (!open.empty()) {
        const auto [seconds, spot] = open.top();
        open.pop();
        if (seconds == distances[spot])
            for (const Link& bounce : linksTo_[spot])
                offer(bounce.from, seconds + bounce.seconds);
    }
    // A parked platform may be mistaken for being at a neighbouring station.
    for (std::size_t spot = 1; spot < spots_.size(); ++spot)
        if (!isUsable[spot] && spots_[spot].platform && spots_[spot].platform == spots_[spot - 1].platform)
            distances[spot] = distances[spot - 1];
    return distances;
}

// For a travelling platform the nearest spot also settles the station. A platform without spots
// gives nothing.
std::optional<std::size_t> Chart::spotOn(Thing platform, Vec2 point) const {
    std::optional<std::size_t> nearest;
    float least = unreachable;
    for (std::size_t i = 0; i < spots_.size(); ++i) {
        if (spots_[i].platform != platform)
            continue;
        if (const float distance = (spots_[i].foot - point).length(); distance < least) {
            least = distance;
            nearest = i;
        }
    }
    return nearest;
}

std::optional<std::size_t> Chart::spotUnder(Vec2 position) const {
    // Height counts half as much as distance to the side: a spot 100 below and 20 aside scores 70
    // and beats one 40 below and 60 aside, at 80. Spots 30 or less below are not considered.
    const auto remoteness = [&](const Spot& spot) {
        const Vec2 way = spot.foot - position;
        return spot.platform && way.y > 30 ? std::abs(way.x) + way.y / 2 : unreachable;
    };
    const auto found = std::ranges::min_element(spots_, {}, remoteness);
    // min_element yields a spot even when none qualifies, so its score is checked once more.
    return found == spots_.end() || remoteness(*found) == unreachable
               ? std::nullopt
               : std::optional<std::size_t>(found - spots_.begin());
}

// Spreads out from start, which must be a valid index, until a pass adds nothing; furthest means
// the greatest x. As links are stored by destination, each pass searches the unreached spots for a
// link from a reached one.
Vec2 Chart::furthestFrom(std::size_t start) const {
    std::vector<bool> isReached(spots_.size());
    isReached[start] = true;
    Vec2 furthest = spots_[start].foot;
    for (bool hasGrown = true; std::exchange(hasGrown, false);) {
        for (std::size_t to = 0; to < spots_.size(); ++to) {
            if (isReached[to] || std::ranges::none_of(linksTo_[to], [&](const Link& bounce) {
                    return isReached[bounce.from];
                }))
                continue;
            isReached[to] = hasGrown = true;
            furthest = std::ranges::max(furthest, spots_[to].foot, {}, &Vec2::x);
        }
    }
    return furthest;
}

} // namespace kipzo::pilot
