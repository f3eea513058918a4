#pragma once

#include "engine/Geometry.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kipzo {

class DrawList;

/// A picture that the platform can draw. It is freed with its last holder.
class Texture {
public:
    virtual ~Texture() = default;
    /// In pixels.
    virtual Size size() const = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

struct Font {
    /// The file "fonts/<name>.otf". The default face stands in for a name without a file, and is the system
    /// font.
    std::string name;
    float size = 20;
};

/// What a platform does for drawing.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// The size of the picture that the next `draw` fills.
    virtual Size pixelSize() const = 0;

    /// A PNG or JPEG resource, shared while anything holds it. Throws when it cannot be read.
    virtual TexturePtr loadTexture(const std::string& file) = 0;
    /// The same, for a Mask: white and opaque shows, black or transparent hides.
    virtual TexturePtr loadMask(const std::string& file) = 0;
    /// Waits for the pictures loaded and not yet drawn to be ready to draw, which they may be made side by
    /// side, and throws as loading them would for one that cannot be.
    virtual void finishLoading() {}

    /// The size of one line of UTF-8 text.
    virtual Size measureText(std::string_view line, const Font& font) = 0;
    /// One line in white, its strokes widened by `outline` pixels on every side. Null for a line without
    /// width.
    virtual TexturePtr renderText(std::string_view line, const Font& font, int outline) = 0;

    /// Bytes of texture in use.
    virtual std::size_t textureMemory() const = 0;

    virtual void draw(const DrawList& list) = 0;
};

} // namespace kipzo
