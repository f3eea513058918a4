#pragma once

#include "engine/Group.hpp"

namespace kipzo {

class TextureManager;

/// A set of single-byte characters, each drawn by the atlas frame `prefix` + character + `suffix`.
class BitmapFont {
public:
    struct Params {
        std::string characters;
        std::string prefix;
        std::string suffix;
        std::optional<float> fontWidth;
        /// Every glyph gets the scale that brings the first one ever drawn to this height.
        std::optional<float> fontHeight;
        float characterSpacing = 0;
    };

    BitmapFont(TextureManager& textures, Params params) : textures_(textures), params_(std::move(params)) {}

    /// Replaces the group's children with the text, centred on its origin and standing on one line. Throws
    /// for a character outside the set.
    void format(Group& content, std::string_view text);

    /// Colours the text that was laid out last.
    void setFillColor(Color color);

private:
    DisplayObject& addGlyph(Group& content, char character);

    TextureManager& textures_;
    Params params_;
    std::optional<float> scaleAll_;
    std::vector<Ref<DisplayObject>> images_;
};

} // namespace kipzo
