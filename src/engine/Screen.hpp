#pragma once

#include "engine/Geometry.hpp"

namespace kipzo {

/// The content area and what a screen shows around it. The whole area is always visible and centred; a screen
/// of another shape sees more on two sides, and its origin is then negative.
struct Screen {
    float contentWidth = 0;
    float contentHeight = 0;
    /// The visible size, in content units.
    float actualWidth = 0;
    float actualHeight = 0;
    /// The content coordinates of the screen's top-left corner.
    float originX = 0;
    float originY = 0;
    /// Content units to one pixel of the screen as it was at start.
    float contentScale = 1;

    static Screen letterbox(Size content, Size pixels) {
        const float scale = std::max(content.width / pixels.width, content.height / pixels.height);
        const Size actual{pixels.width * scale, pixels.height * scale};
        return {content.width,
                content.height,
                actual.width,
                actual.height,
                (content.width - actual.width) / 2,
                (content.height - actual.height) / 2,
                scale};
    }

    Vec2 center() const { return {contentWidth / 2, contentHeight / 2}; }
    Size actualSize() const { return {actualWidth, actualHeight}; }
    /// The visible part of the content plane.
    Rect visible() const { return Rect::at({originX, originY}, actualSize()); }
};

} // namespace kipzo
