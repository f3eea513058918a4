#pragma once

#include "engine/Geometry.hpp"
#include "engine/Task.hpp"
#include "progress/Achievement.hpp"
#include "progress/UserData.hpp"

namespace kipzo {

class LevelMap;

struct BossReward {
    Achievement achievement;
    std::optional<SkillKind> skill;
};

/// Presents the skill on its card, if there is one, and then reveals the map's first quest item at the spot.
/// The steps belong to the map, as the boss is gone by then.
Task giveReward(LevelMap& map, BossReward reward, Vec2 spot);

} // namespace kipzo
