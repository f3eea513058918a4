#pragma once

#include "engine/Group.hpp"
#include "engine/Text.hpp"

namespace kipzo {

struct TextSlotParams {
    std::string text;
    /// By default the content width.
    std::optional<float> width;
    float size = 32;
    std::string font;
    Color textColor = white;

    TextStyle style() const { return {.font = font, .size = size, .color = textColor}; }
};

/// A window of fixed width, one line high and centred on the origin, in which a text moves.
class TextSlot : public Group {
public:
    Signal<> onTransitionComplete;

    Text& content() const { return *content_; }

protected:
    TextSlot(Engine& engine, const TextSlotParams& params);

    void maskTo(float lineHeight);

    const float maxWidth_;
    Ref<Text> content_;
};

} // namespace kipzo
