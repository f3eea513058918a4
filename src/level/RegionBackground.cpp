/*
 * Picks the menu painting by the region of the player's current map, or Valley if the map's name
 * yields none.
 */
#include "level/RegionBackground.hpp"

#include "popups/Game.hpp"

namespace kipzo {

namespace {

/// By region.
constexpr const char* menuBackgrounds[] = {"gfx/hd/mainmenu_valley.jpg", "gfx/hd/mainmenu_forest.jpg",
                                           "gfx/hd/mainmenu_desert.jpg"};

} // namespace

Region currentRegion(Game& game) {
    return regionOf(game.userData.getData().currentMap.name).value_or(Region::Valley);
}

std::unique_ptr<Image> newRegionBackground(Game& game) {
    auto background =
        std::make_unique<Image>(game.engine, menuBackgrounds[static_cast<std::size_t>(currentRegion(game))]);
    // The larger ratio covers both sides: a 1000x500 image on a 1280x800 screen takes 1.6, not
    // 1.28, and overhangs sideways.
    background->setScale(std::max(game.screen.actualWidth / background->width(),
                                  game.screen.actualHeight / background->height()));
    return background;
}

} // namespace kipzo
