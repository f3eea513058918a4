#pragma once

#include "engine/Image.hpp"
#include "progress/Areas.hpp"

namespace kipzo {

class Game;

/// The region of the player's current stage.
Region currentRegion(Game& game);

/// The painting of that region, large enough to cover the screen.
std::unique_ptr<Image> newRegionBackground(Game& game);

} // namespace kipzo
