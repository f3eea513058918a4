#pragma once

#include "engine/DisplayObject.hpp"

namespace kipzo {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    /// Empty is the system font.
    std::string_view font;
    float size = 20;
    Color color = white;
    /// Lines wrap at this width, which is then the text's own.
    std::optional<float> width;
    /// With a height the text starts at the top of a box that high.
    std::optional<float> height;
    TextAlign align = TextAlign::Left;
    /// An edge around the letters that keeps them readable on any ground.
    float outlineWidth = 0;
    Color outlineColor = black;
};

/// UTF-8 text, rendered anew for the size at which it is shown.
class Text : public DisplayObject {
public:
    Text(Engine& engine, std::string text, const TextStyle& style = {});

    Color color;

    const std::string& text() const { return text_; }
    void setText(std::string text);

    std::size_t lineCount() const { return rows_.size(); }
    float lineHeight() const { return lineHeight_; }

    std::optional<Rect> localBounds() const override { return anchoredBox(size_); }

protected:
    void paint(DrawList& list, const DrawState& state) const override;

private:
    struct Row {
        std::string text;
        float width;
        TexturePtr letters;
        TexturePtr outline;
    };

    void layOut();
    void wrap(std::string_view paragraph);
    float widthOf(std::string_view line) const;
    void render(float density) const;

    std::string text_;
    Font font_;
    TextStyle style_;
    Size size_;
    float lineHeight_ = 0;
    mutable std::vector<Row> rows_;
    /// Pixels to a unit in the rows' textures; 0 before they exist.
    mutable float density_ = 0;
};

} // namespace kipzo
