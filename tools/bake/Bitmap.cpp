/*
 * Wraps a cairo image surface and reaches straight into its 32-bit pixels, so that pictures can be
 * measured, cut, pasted and saved. The public constructors delegate to the private one, which
 * takes ownership and turns a cairo error status into an Error. Access through row() goes around
 * cairo, so ink() and save() flush first, and cut() and pasteExtruded() mark the pixels they wrote
 * as dirty.
 */
#include "bake/Bitmap.hpp"

#include "engine/Error.hpp"

#include <stb_image_write.h>

#include <algorithm>

namespace kipzo::bake {

// surface_ owns the surface before the status is checked, so the throw still releases it. cairo
// reports a failure through an error surface, not a null pointer.
Bitmap::Bitmap(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {
    if (const cairo_status_t status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS)
        throw Error(cairo_status_to_string(status));
}

Bitmap::Bitmap(int width, int height)
    : Bitmap(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Bitmap::Bitmap(const Path& png) : Bitmap(cairo_image_surface_create_from_png(png.c_str())) {}

std::uint32_t* Bitmap::row(int y) const {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()) +
                                            std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface()));
}

std::optional<PixelBox> Bitmap::ink() const {
    cairo_surface_flush(surface());
    const int columns = width();
    const int rows = height();
    int left = columns, top = rows, right = -1, bottom = -1;
    for (int y = 0; y < rows; ++y) {
        const std::uint32_t* pixels = row(y);
        for (int x = 0; x < columns; ++x) {
            if (pixels[x] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return std::nullopt;
    // Adds the rim: ink in columns 5 to 7 of 20 gives left 4 and width 9 - 4 = 5, so columns 4 to
    // 8. Ink in column 0 gets no rim on that side.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return PixelBox{left, top, std::min(right + 2, columns) - left, std::min(bottom + 2, rows) - top};
}

Bitmap Bitmap::cut(const PixelBox& box) const {
    Bitmap piece(box.width, box.height);
    for (int y = 0; y < box.height; ++y)
        std::copy_n(row(box.y + y) + box.x, box.width, piece.row(y));
    cairo_surface_mark_dirty(piece.surface());
    return piece;
}

void Bitmap::pasteExtruded(const Bitmap& picture, int x, int y) {
    const int columns = picture.width();
    const int rows = picture.height();
    // Lines -1 and `rows` repeat the first and last row, and their side pixels fill the corners.
    // The target needs one spare pixel on each side of the picture, so x and y must be at least 1.
    for (int line = -1; line <= rows; ++line) {
        const std::uint32_t* from = picture.row(std::clamp(line, 0, rows - 1));
        std::uint32_t* to = row(y + line) + x;
        std::copy_n(from, columns, to);
        to[-1] = from[0];
        to[columns] = from[columns - 1];
    }
    cairo_surface_mark_dirty(surface());
}

void Bitmap::save(const Path& file) const {
    create_directories(absolute(file).parent_path());
    cairo_surface_flush(surface());
    const bool saved = file.extension() == ".jpg"
                           ? saveJpeg(file)
                           : cairo_surface_write_to_png(surface(), file.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!saved)
        throw Error("cannot write " + file.string());
}

// Drops alpha but keeps the premultiplied colours, so half transparent white, 0x80808080, is
// stored as the grey 80 80 80.
bool Bitmap::saveJpeg(const Path& file) const {
    constexpr int quality = 94;
    constexpr int channels = 3;
    const int columns = width();
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < height(); ++y) {
        const std::uint32_t* pixels = row(y);
        for (int x = 0; x < columns; ++x)
            for (const int shift : {16, 8, 0})
                rgb.push_back(static_cast<std::uint8_t>(pixels[x] >> shift));
    }
    return stbi_write_jpg(file.c_str(), columns, height(), channels, rgb.data(), quality) != 0;
}

} // namespace kipzo::bake
