#pragma once

#include "engine/Geometry.hpp"

#include <vector>

namespace kipzo {

class LevelMap;

namespace pilot {

/// The shadows that things about to come down cast where they will land, as drawn within the view. They are
/// known by their picture, which only the areas that have such things hold.
std::vector<Rect> shadowsOn(const LevelMap& map, const Rect& view);

} // namespace pilot

} // namespace kipzo
