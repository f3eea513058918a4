#pragma once

#include "playtest/pilot/Planner.hpp"

namespace kipzo::pilot {

/// A boss is alive in this level.
bool isFight(const LevelMap& map);

/// What a player would head for: the thunder icon, whatever lies open to a stomp, a potion when hurt, or else
/// a place to wait for the next opening, which has no entity.
Goal fightGoalOf(const LevelMap& map, const Lookout& lookout);

/// Corrects a survey by what a player who has seen a boss's warnings knows to be coming.
void foreseeFight(World& world, const LevelMap& map, const Lookout& lookout);

/// Chooses a bounce on an arena's flat floor. It looks one bounce further for harm, as there is no running
/// away.
struct FightPlanner {
    const World& world;
    const Goal& goal;
    Flyer flyer;

    /// A cost of `enough` or more may be too low.
    float costOf(const Plan& plan, float enough = unreachable) const;
    /// The best plan, or the given one unless another is better.
    Planner::Choice improve(Planner::Choice best) const;
};

} // namespace kipzo::pilot
