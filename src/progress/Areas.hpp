#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kipzo {

enum class Region { Valley, Forest, Desert };

struct Area {
    std::string_view name;
    Region region;
    int stageCount;
    bool isBossArena = false;
};

/// Every area of the game, in the order of the journey.
inline constexpr std::array areas{
    Area{"Tutorial", Region::Valley, 1},
    Area{"Valley", Region::Valley, 3},
    Area{"GiantFrogBoss", Region::Valley, 1, true},
    Area{"Valley2", Region::Valley, 1},
    Area{"Village", Region::Valley, 1},
    Area{"Garden", Region::Valley, 2},
    Area{"Village2", Region::Valley, 1},
    Area{"Forest", Region::Forest, 2},
    Area{"DarkForest", Region::Forest, 3},
    Area{"BossPumpkin", Region::Forest, 1, true},
    Area{"Witch", Region::Forest, 1},
    Area{"Desert", Region::Desert, 2},
    Area{"DeathSand", Region::Desert, 3},
    Area{"ScorpionBoss", Region::Desert, 1, true},
};

/// Where the journey starts and ends. A player record can name them, but they have no stages.
inline constexpr std::string_view skyArea = "Sky";
inline constexpr std::string_view completeGameArea = "CompleteGame";

/// Null for a name that is not in `areas`.
const Area* findArea(std::string_view name);

/// The journey's end counts as the desert; the sky and unknown names have no region.
std::optional<Region> regionOf(std::string_view areaName);

/// "Valley", "Forest" or "Desert".
std::string_view regionName(Region region);

/// One stage. Its key, such as "Valley 2", names its level file.
struct MapRecord {
    std::string name;
    /// From 1.
    int index = 1;

    /// Throws for a key that is not a name, a blank and a number.
    static MapRecord fromKey(std::string_view key);
    std::string key() const;

    /// Whether the game has this stage.
    bool exists() const;

    friend bool operator==(const MapRecord&, const MapRecord&) = default;
};

/// Every stage, in the order of the journey.
std::vector<MapRecord> allStages();

} // namespace kipzo
