/*
 * Paints the pictures of one drawing or one atlas as a sheet of labelled cells. Both previews
 * choose their pictures with picturesWhere, which also applies the name filter, and pass them to
 * addCells. A drawing with several pictures gets a cell with all of them together first.
 */
#include "bake/preview/Collage.hpp"
#include "bake/preview/Previews.hpp"
#include "engine/Error.hpp"

#include <fmt/core.h>

namespace kipzo::bake {

namespace {

template <class Test>
std::vector<const Picture*> picturesWhere(const Art& art, const PreviewOptions& options, Test belongs) {
    // Pointers into art.pictures, in its order. An empty choice throws, so callers can count on at
    // least one picture.
    std::vector<const Picture*> pictures;
    for (const Picture& picture : art.pictures)
        if (belongs(picture) && options.wants(picture.name))
            pictures.push_back(&picture);
    if (pictures.empty())
        throw Error("there are no such pictures");
    return pictures;
}

void addCells(Sheet& sheet, const std::vector<const Picture*>& pictures, float zoom) {
    for (const Picture* picture : pictures) {
        Collage cell;
        cell.addOutline(picture->box, guideInk);
        cell.add(*picture);
        // Cells are not clipped, so a mark for an origin outside the box could land on a
        // neighbouring cell.
        if (picture->box.contains({}))
            cell.addMark({}, markInk);
        sheet.add(fmt::format("{} {}x{}", Path(picture->name).stem().string(), picture->pixelWidth(),
                              picture->pixelHeight()),
                  cell, picture->box, zoom);
    }
}

} // namespace

Bitmap previewDrawing(const Art& art, const Path& drawing, const PreviewOptions& options) {
    const auto pictures =
        picturesWhere(art, options, [&](const Picture& picture) { return picture.drawing == drawing; });
    Collage assembled;
    for (const Picture* picture : pictures)
        assembled.add(*picture);

    constexpr float smallSubject = 400;
    const Rect bounds = assembled.bounds();
    // The longer side decides: 300 by 390 is shown at 1.5, 300 by 400 at 1.
    const float zoom =
        options.zoom.value_or(std::max(bounds.width(), bounds.height()) < smallSubject ? 1.5f : 1);
    Sheet sheet;
    // For a single picture this cell would just repeat the one below.
    if (pictures.size() > 1)
        sheet.add("assembled", assembled, bounds, zoom);
    addCells(sheet, pictures, zoom);
    return sheet.paint();
}

Bitmap previewAtlas(const Art& art, const std::string& atlas, const PreviewOptions& options) {
    auto pictures = picturesWhere(
        art, options, [&](const Picture& picture) { return std::ranges::count(picture.atlases, atlas) > 0; });
    // Tallest first puts cells of similar height in the same row, which wastes less of the page.
    // Pictures of equal height keep their order.
    std::ranges::stable_sort(pictures, std::greater(),
                             [](const Picture* picture) { return picture->box.height(); });
    Sheet sheet;
    addCells(sheet, pictures, options.zoom.value_or(1));
    return sheet.paint();
}

} // namespace kipzo::bake
