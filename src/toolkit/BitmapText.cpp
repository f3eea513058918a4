/*
 * Keeps a string and has the font build its glyphs in a child group whenever a string or another
 * font is set.
 */
#include "toolkit/BitmapText.hpp"

namespace kipzo {

BitmapText::BitmapText(Engine& engine, std::shared_ptr<BitmapFont> font)
    : Group(engine), content(add<Group>()), font_(std::move(font)) {}

void BitmapText::setText(std::string text) {
    text_ = std::move(text);
    font_->format(content, text_);
}

void BitmapText::setFont(std::shared_ptr<BitmapFont> font) {
    if (font == font_)
        return;
    font_ = std::move(font);
    font_->format(content, text_);
}

void BitmapText::setFillColor(Color color) {
    // Goes by this group's children, since a shared font remembers only the glyphs it laid out
    // last.
    for (std::size_t i = 0; i < content.numChildren(); ++i)
        content.child(i).tint = color;
}

void BitmapText::setAlignment(TextAlign alignment) {
    // The glyphs are centred on the origin of content, so with a width of 80 an x of 40 puts the
    // left end at 0.
    switch (alignment) {
    case TextAlign::Left: content.x = content.width() / 2; break;
    case TextAlign::Center: content.x = 0; break;
    case TextAlign::Right: content.x = -content.width() / 2; break;
    }
}

} // namespace kipzo
