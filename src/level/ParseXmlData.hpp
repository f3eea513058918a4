#pragma once

#include "engine/Files.hpp"
#include "level/LevelNode.hpp"

namespace kipzo {

/// The resource that holds a map: "MapData/Valley 2.block".
std::string levelFileOf(std::string_view mapKey);

/// Both throw an Error that says what is wrong, and with which node.
LevelTree parseDataFromFile(const Files& files, std::string_view path,
                            Directory directory = Directory::Resource);
LevelTree parseLevel(std::string_view xml);

} // namespace kipzo
