/*
 * Turns loaded textures into quads for the draw list, one for a plain picture and nine for a
 * stretchable one, placed inside the same anchored box that localBounds reports.
 */
#include "engine/Image.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

Image::Image(Engine& engine, const std::string& file)
    : Image(engine, Frame::whole(engine.graphics.loadTexture(file))) {}

void Image::paint(DrawList& list, const DrawState& state) const {
    const Frame& shown = frame();
    const Rect box = anchoredBox(shown.size);
    // The anchor counts the full frame, but only its ink is drawn: with the box starting at (-50,
    // -40) and the ink at (10, 5), the quad starts at (-40, -35).
    const Rect ink = Rect::at({box.left + shown.ink.left, box.top + shown.ink.top}, shown.ink.size());
    list.addQuad(*shown.texture, shown.region, ink, state);
}

NinePatch::NinePatch(Engine& engine, const std::string& file, float border, Size initialSize)
    : DisplayObject(engine), size(initialSize), texture_(engine.graphics.loadTexture(file)), border_(border) {
}

void NinePatch::paint(DrawList& list, const DrawState& state) const {
    const auto cuts = [](float from, float to, float border) {
        // Capping at half the length keeps the four cuts in order: a border of 30 in a box 40 wide
        // shrinks to 20 and leaves the middle strip empty.
        border = std::min(border, (to - from) / 2);
        return std::array{from, from + border, to - border, to};
    };
    const Size source = texture_->size();
    const Rect box = anchoredBox(size);
    const auto us = cuts(0, source.width, source.width * border_);
    const auto vs = cuts(0, source.height, source.height * border_);
    const auto xs = cuts(box.left, box.right, source.width * border_);
    const auto ys = cuts(box.top, box.bottom, source.height * border_);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            list.addQuad(*texture_, {us[column], vs[row], us[column + 1], vs[row + 1]},
                         {xs[column], ys[row], xs[column + 1], ys[row + 1]}, state);
}

} // namespace kipzo
