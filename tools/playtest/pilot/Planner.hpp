#pragma once

#include "playtest/pilot/Chart.hpp"

namespace kipzo::pilot {

/// Chooses what to do until the next landing: the plan that ends nearest to the goal at the least harm.
struct Planner {
    struct Choice {
        Plan plan;
        /// In seconds; lower is better.
        float cost = unreachable;
    };

    const Chart& chart;
    const Chart::Distances& distances;
    const World& world;
    const Goal* goal;
    Flyer flyer;
    /// The seconds of delay that one point of health is worth.
    float caution;

    float costOf(const Plan& plan) const;

    /// The best plan, or the given one unless another is clearly better.
    Choice improve(Choice best) const;
};

} // namespace kipzo::pilot
