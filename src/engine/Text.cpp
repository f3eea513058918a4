/*
 * Breaks text into rows at newlines and, where a width is set, at blanks, then draws each row from
 * textures. Layout is done in units when the text changes, while textures are made in pixels by
 * the first visible paint and again when the density changes. Setting density_ to 0 is how layOut
 * asks for new textures.
 */
#include "engine/Text.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

Text::Text(Engine& engine, std::string text, const TextStyle& style)
    : DisplayObject(engine), color(style.color),
      text_(std::move(text)), font_{std::string(style.font), style.size}, style_(style) {
    // The caller's string behind the view may be gone later, so the view is turned to the copy in
    // font_.
    style_.font = font_.name;
    layOut();
}

void Text::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    layOut();
}

void Text::layOut() {
    rows_.clear();
    density_ = 0;
    // The <= lets a newline at the end open an empty last row, and gives empty text one row,
    // without which the maximum below would have nothing to compare.
    for (std::size_t start = 0; start <= text_.size();) {
        const std::size_t end = std::min(text_.find('\n', start), text_.size());
        wrap(std::string_view(text_).substr(start, end - start));
        start = end + 1;
    }
    lineHeight_ = engine().graphics.measureText("", font_).height;
    size_ = {style_.width.value_or(std::ranges::max(rows_, {}, &Row::width).width),
             style_.height.value_or(lineHeight_ * static_cast<float>(rows_.size()))};
}

void Text::wrap(std::string_view paragraph) {
    do {
        std::size_t end = paragraph.size();
        while (style_.width && widthOf(paragraph.substr(0, end)) > *style_.width) {
            // Steps back one blank at a time until the line fits. A word too long for the width
            // stays whole and sticks out.
            const std::size_t blank = end > 0 ? paragraph.rfind(' ', end - 1) : 0;
            if (blank == std::string_view::npos || blank == 0)
                break;
            end = blank;
        }
        const std::string_view line = paragraph.substr(0, end);
        rows_.push_back({std::string(line), widthOf(line)});
        // The blank at the break is skipped and belongs to neither row.
        paragraph.remove_prefix(std::min(end + 1, paragraph.size()));
    } while (!paragraph.empty());
}

float Text::widthOf(std::string_view line) const {
    return engine().graphics.measureText(line, font_).width;
}

void Text::render(float density) const {
    density_ = density;
    const Font font{font_.name, font_.size * density};
    const int outline = static_cast<int>(std::ceil(style_.outlineWidth * density));
    for (Row& row : rows_) {
        row.letters = engine().graphics.renderText(row.text, font, 0);
        row.outline = outline > 0 ? engine().graphics.renderText(row.text, font, outline) : nullptr;
    }
}

void Text::paint(DrawList& list, const DrawState& state) const {
    const Rect box = anchoredBox(size_);
    if (!list.isVisible(state.transform.apply(box)))
        return;

    // In whole steps of the object's scale, so that a zoom does not render the text on every frame.
    const float screenDensity = engine().pixelsPerUnit();
    const float zoom = std::hypot(state.transform.a, state.transform.b) / screenDensity;
    // A zoom of 1.2 stays at step 1 and 1.4 goes to step 2. Below 1 the textures are shrunk, and
    // beyond step 4 they are stretched.
    const float density = screenDensity * std::clamp(std::ceil(zoom - 0.3f), 1.f, 4.f);
    if (density != density_)
        render(density);

    const float share = style_.align == TextAlign::Left ? 0 : style_.align == TextAlign::Center ? 0.5f : 1;
    const auto paintRows = [&](TexturePtr Row::*layer, const Color& layerColor) {
        float centerY = box.top + lineHeight_ / 2;
        for (const Row& row : rows_) {
            if (const Texture* texture = (row.*layer).get()) {
                const Size pixels = texture->size();
                // In a box 100 wide, a centred row of 60 has its middle at 20 + 30 = 50. Both
                // layers use this point, so letters and edge line up even if their textures differ
                // in size.
                const Vec2 center{box.left + (box.width() - row.width) * share + row.width / 2, centerY};
                const Rect place = Rect::around(center, {pixels.width / density, pixels.height / density});
                // On whole pixels, or the letters blur.
                DrawState snapped = state.tinted(layerColor);
                const Vec2 corner = state.transform.apply(Vec2{place.left, place.top});
                snapped.transform.tx += std::round(corner.x) - corner.x;
                snapped.transform.ty += std::round(corner.y) - corner.y;
                list.addQuad(*texture, Rect::at({}, pixels), place, snapped);
            }
            centerY += lineHeight_;
        }
    };
    // All edges go down before any letters, so that no row's edge covers the letters of its
    // neighbour.
    paintRows(&Row::outline, style_.outlineColor);
    paintRows(&Row::letters, color);
}

} // namespace kipzo
