#pragma once

#include "level/LevelMap.hpp"

namespace kipzo {

/// Fills an empty map from the level tree of a stage. It reopens the iris, plays the world map's travel to
/// the record's current map, shows the loading screen, swaps the last area's atlases for the stage's, and
/// builds the level a tenth at a time while the bar moves.
///
/// It ends in one of the two callbacks, unless the map is removed first. What `onBuilt` throws is a failure
/// too.
Task renderMapFromData(LevelMap& map, std::string mapKey, LevelTree tree, Callback onBuilt,
                       std::function<void(const std::string& fault)> onFailed);

} // namespace kipzo
