/*
 * Lays out a line of text as scaled sprites in a group. The glyphs are inserted first, because
 * centring needs the full width, and placed in a second pass. The references kept for that also
 * serve later recolouring.
 */
#include "toolkit/BitmapFont.hpp"

#include "toolkit/TextureManager.hpp"

namespace kipzo {

namespace {

Size scaledSize(const DisplayObject& glyph) {
    return {glyph.width() * glyph.xScale, glyph.height() * glyph.yScale};
}

} // namespace

void BitmapFont::format(Group& content, std::string_view text) {
    content.removeAllChildren();
    images_.clear();
    // An empty text must stop here: size() - 1 would wrap around and front() would have no glyph.
    if (text.empty() || content.isDestroyed())
        return;

    float total = static_cast<float>(text.size() - 1) * params_.characterSpacing;
    for (const char character : text)
        total += scaledSize(addGlyph(content, character)).width;

    const float baseline = scaledSize(*images_.front()).height / 2;
    // Widths 10 and 20 with spacing 2 make 32, so the line starts at -16 and the centres lie at
    // -11 and 6.
    float left = -total / 2;
    for (const auto& glyph : images_) {
        const Size size = scaledSize(*glyph);
        glyph->setPosition({left + size.width / 2, baseline - size.height / 2});
        left += size.width + params_.characterSpacing;
    }
}

void BitmapFont::setFillColor(Color color) {
    for (const auto& glyph : images_)
        if (glyph)
            glyph->tint = color;
}

DisplayObject& BitmapFont::addGlyph(Group& content, char character) {
    // The bare character names no frame, so the lookup fails and says which it was.
    const bool isKnown = params_.characters.find(character) != std::string::npos;
    const std::string imageName =
        isKnown ? params_.prefix + character + params_.suffix : std::string(1, character);
    Image& glyph = content.insert(textures_.getSprite(imageName));
    // Measured once, before scaling: a first glyph 60 high and a fontHeight of 30 give 0.5 for
    // later glyphs and texts too.
    if (!scaleAll_)
        scaleAll_ = params_.fontHeight ? *params_.fontHeight / scaledSize(glyph).height : 1;
    glyph.scale(*scaleAll_);
    images_.emplace_back(glyph);
    return glyph;
}

} // namespace kipzo
