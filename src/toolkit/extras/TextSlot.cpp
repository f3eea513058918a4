/*
 * Settles the width of the text window and cuts the group to one line with a stretched mask image.
 */
#include "toolkit/extras/TextSlot.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

TextSlot::TextSlot(Engine& engine, const TextSlotParams& params)
    : Group(engine), maxWidth_(params.width.value_or(engine.screen.contentWidth)) {}

void TextSlot::maskTo(float lineHeight) {
    constexpr Size maskSize{600, 60};
    Mask& window = setMask(Mask::image(engine().graphics.loadMask("mask_text.png")));
    // A width of 300 and a line of 30 give 0.5 both ways.
    window.xScale = maxWidth_ / maskSize.width;
    window.yScale = lineHeight / maskSize.height;
}

} // namespace kipzo
