#pragma once

#include "level/LevelMap.hpp"

namespace kipzo {

/// Fills an empty map from a level tree. It reopens the iris, plays the world map's travel to the record's
/// current map, shows the loading screen, and builds the level a tenth at a time while the bar moves.
///
/// It ends in one of the two callbacks, unless the map is removed first. What `onBuilt` throws is a failure
/// too.
Task renderMapFromData(LevelMap& map, LevelTree tree, Callback onBuilt,
                       std::function<void(const std::string& fault)> onFailed);

} // namespace kipzo
