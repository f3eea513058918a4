#pragma once

#include "playtest/pilot/Flight.hpp"

namespace kipzo::pilot {

/// What a player would head for in a boss arena, the most pressing first: the thunder icon, whatever lies
/// open to a stomp, a potion when hurt, and a place to wait for the next opening. Nothing in any other level.
std::vector<std::vector<Goal>> fightGoalsOf(const LevelMap& map, const Lookout& lookout);

/// Adds to a survey what a player who has seen a boss's warnings knows to be coming.
void foreseeFight(World& world, const LevelMap& map, const Lookout& lookout);

} // namespace kipzo::pilot
