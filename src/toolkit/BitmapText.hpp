#pragma once

#include "engine/Text.hpp"
#include "toolkit/BitmapFont.hpp"

namespace kipzo {

/// A short text, such as a counter, drawn with a BitmapFont that several may share.
class BitmapText : public Group {
public:
    BitmapText(Engine& engine, std::shared_ptr<BitmapFont> font);

    /// Holds the glyphs.
    Group& content;

    void setText(std::string text);
    const std::string& getText() const { return text_; }
    void setFont(std::shared_ptr<BitmapFont> font);

    /// These two act on the text as it is now; a later `setText` is neither coloured nor aligned again.
    void setFillColor(Color color);
    void setAlignment(TextAlign alignment);

private:
    std::shared_ptr<BitmapFont> font_;
    std::string text_;
};

} // namespace kipzo
