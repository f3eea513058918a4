#pragma once

#include "playtest/pilot/Flight.hpp"

namespace kipzo::pilot {

/// What a player would head for, the most pressing first: a waiting quest giver or a missing quest item, an
/// open portal; and when those are out of reach, a mini portal, a switch, a fever item.
std::vector<std::vector<Goal>> goalsOf(const LevelMap& map, const Lookout& lookout);

/// The points to touch in order before anything else, from the stage's "hint go X Y" lines.
std::vector<Goal> hintsOf(const LevelMap& map);

} // namespace kipzo::pilot
