/*
 * Searches the flights open to the hero and keeps the cheapest. Places to come down are gathered
 * and sorted by how far the goal still is from there. Each is then flown in simulation, with
 * several glide lengths and ways round, and priced by costOf. The sorted order lets the search
 * stop early, and the plan already held stays unless another beats it by a margin.
 */
#include "playtest/pilot/Planner.hpp"

namespace kipzo::pilot {

namespace {

constexpr float lost = 1e4f;
/// A landing from which the goal cannot be reached is still better than none.
constexpr float stranded = 1e3f;
constexpr float glideCost = 2;
constexpr float goodGrip = 45;
constexpr int pitcherDamage = 30;
constexpr float worthChanging = 0.05f;

struct Target {
    Plan plan;
    float distance;
};

// For a target that follows a surface the number is an offset from its middle, otherwise a place
// in the level. The 2 taken from some distances affects only the order and the early stop in
// improve; costOf does not see it.
std::vector<Target> targetsAround(const Planner& planner) {
    const float x = planner.flyer.position.x;
    const float reach = planner.flyer.glideLeft > 0 ? 1200 : 720;
    std::vector<Target> targets;
    for (const Surface& surface : planner.world.surfaces) {
        const auto distanceAt = [&](float footX) {
            const auto spot = planner.chart.spotOn(surface.entity, {footX, surface.box.top});
            return std::min(spot ? planner.distances[*spot] : stranded, stranded);
        };
        if (!surface.stations.empty()) {
            // A surface 200 wide is tried at 0, -70 and 70; at 60 or less all three fall on its
            // middle.
            const float side = std::max(surface.box.width() / 2 - 30, 0.f);
            for (const float offset : {0.f, -side, side}) {
                const Plan boarding{.target = offset, .follows = surface.entity};
                targets.push_back({boarding, distanceAt(surface.box.center().x + offset) - 2});
            }
        }
        for (const float pastTheEdge : {surface.box.left - 60, surface.box.right + 60})
            if (std::abs(pastTheEdge - x) < 500)
                targets.push_back({{.target = pastTheEdge}, distanceAt(pastTheEdge) - 2});
    }
    for (std::size_t i = 0; i < planner.chart.spots().size(); ++i) {
        const Chart::Spot& spot = planner.chart.spots()[i];
        if (spot.platform && !spot.station && std::abs(spot.foot.x - x) <= reach)
            targets.push_back({{.target = spot.foot.x}, std::min(planner.distances[i], stranded)});
    }
    // Staying at the present x is always among the targets, even where the chart has no spot.
    targets.push_back({{.target = x}, 0});
    std::ranges::stable_sort(targets, {}, &Target::distance);
    return targets;
}

} // namespace

float Planner::costOf(const Plan& plan) const {
    const Outcome outcome = fly(flyer, plan, world, goal);
    float cost = toSeconds(frameTime * outcome.frames) / 10 + caution * static_cast<float>(outcome.damage);
    if (plan.glideFrames > 0)
        cost += (flyer.isGliding ? 0 : glideCost) + static_cast<float>(plan.glideFrames) / 300;
    if (outcome.touchesGoal && goal->takesHero)
        return cost - glideCost;
    // Without a landing, time in the air counts in favour: other things equal, a longer fall beats
    // a shorter one.
    if (!outcome.surface)
        return lost - cost;

    const Surface& surface = *outcome.surface;
    // A grip of 15 is 30 short, which costs 0.5 on a surface without stations and 2.5 on one with
    // them.
    cost += std::max(goodGrip - outcome.grip, 0.f) / (surface.stations.empty() ? 60 : 12);
    if (surface.kind == Surface::Kind::Pitcher)
        cost += caution * pitcherDamage;
    if (outcome.touchesGoal)
        return cost - glideCost;
    const auto spot = chart.spotOn(surface.entity, outcome.foot);
    if (!spot)
        return cost + stranded;
    return cost + std::min(distances[*spot], stranded) +
           std::abs(chart.spots()[*spot].foot.x - outcome.foot.x) / 400;
}

Planner::Choice Planner::improve(Choice best) const {
    const float x = flyer.position.x;
    const auto consider = [&](Plan plan, float via, int viaFrames) {
        plan.via = via;
        plan.viaFrames = viaFrames;
        for (const int glideFrames : {0, 25, 55, fullGlide}) {
            // With 40 glide frames left this tries 0, 25 and 40, then stops, as longer glides
            // would only repeat the last.
            plan.glideFrames = std::min(glideFrames, flyer.glideLeft);
            if (const float cost = costOf(plan); cost < best.cost - worthChanging)
                best = {plan, cost};
            if (glideFrames >= flyer.glideLeft)
                break;
        }
    };

    const auto targets = targetsAround(*this);
    if (goal && std::abs(goal->box.center().x - x) < 1200 + goal->box.width() / 2) {
        for (const float lead : {0.f, 0.5f, 1.f}) {
            const float aim = goal->boxIn(lead).center().x;
            for (const Target& target : targets)
                consider(target.plan, aim, 1000);
            if (goal->velocity == Vec2{})
                break;
        }
    }

    // The straight way first. Detours are many, and only worth trying while they could still do better.
    for (const bool isDetour : {false, true}) {
        for (const Target& target : targets) {
            // Targets further on are no nearer to the goal. With a best cost of 2, the search ends
            // at the first distance of 1.7 or more.
            if (target.distance + 0.3f >= best.cost)
                break;
            if (!isDetour) {
                consider(target.plan, x, 0);
            } else if (!world.hazards.empty() || !world.walls.empty()) {
                for (const auto& [side, frames] :
                     {std::pair{0.f, 18}, {0.f, 40}, {-1.f, 20}, {1.f, 20}, {-1.f, 42}, {1.f, 42}})
                    consider(target.plan, x + side * 1000, frames);
            }
        }
    }
    return best;
}

} // namespace kipzo::pilot
