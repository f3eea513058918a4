#pragma once

#include "bake/Files.hpp"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace kipzo::bake {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Premultiplied pixels that cairo can draw on. Files hold straight alpha.
class Bitmap {
public:
    /// Transparent.
    Bitmap(int width, int height);
    explicit Bitmap(const Path& png);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }
    Pen pen() { return {cairo_create(surface()), cairo_destroy}; }

    /// 0xAARRGGBB.
    std::uint32_t at(int x, int y) const { return row(y)[x]; }
    /// The box around all that is not transparent, with a clear rim of one pixel where there is room.
    std::optional<PixelBox> ink() const;
    Bitmap cut(const PixelBox& box) const;
    /// Also repeats the picture's edge one pixel outward, so that filtering never reads a neighbour.
    void pasteExtruded(const Bitmap& picture, int x, int y);

    /// A JPEG if the name ends in ".jpg", else a PNG.
    void save(const Path& file) const;

private:
    explicit Bitmap(cairo_surface_t* surface);
    std::uint32_t* row(int y) const;
    bool saveJpeg(const Path& file) const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

} // namespace kipzo::bake
