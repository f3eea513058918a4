/*
 * Builds two things for the HUD: a bitmap font whose glyphs come from atlas frames, and a mask
 * stretched to the size of a gauge's picture.
 */
#include "level/HudParts.hpp"

#include "popups/Game.hpp"
#include "toolkit/BitmapText.hpp"

namespace kipzo {

// The one height serves as the width too, so the characters get square cells.
std::shared_ptr<BitmapFont> makeDigitFont(Game& game, std::string characters, float height) {
    return std::make_shared<BitmapFont>(game.textures, BitmapFont::Params{.characters = std::move(characters),
                                                                          .prefix = "no",
                                                                          .suffix = ".png",
                                                                          .fontWidth = height,
                                                                          .fontHeight = height});
}

void maskAsGauge(Game& game, DisplayObject& picture, Size margin) {
    const std::string file = game.toolkit.device.imagePath("default_mask.png");
    Mask& mask = picture.setMask(Mask::image(game.engine.graphics.loadMask(file)));
    // With a mask 100 wide, a picture of 190 and a margin of 10, the scale is 2.
    mask.xScale = (picture.width() + margin.width) / mask.size.width;
    mask.yScale = (picture.height() + margin.height) / mask.size.height;
}

} // namespace kipzo
