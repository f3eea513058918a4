#pragma once

#include "engine/Geometry.hpp"

#include <memory>
#include <string>

namespace kipzo {

class BitmapFont;
class DisplayObject;
class Game;

/// The HUD's digits, drawn from the frames "no" + character + ".png".
std::shared_ptr<BitmapFont> makeDigitFont(Game& game, std::string characters, float height);
/// Masks a gauge's picture with a box that is larger by the margin. Shifting the mask hides a share of it.
void maskAsGauge(Game& game, DisplayObject& picture, Size margin = {});

} // namespace kipzo
