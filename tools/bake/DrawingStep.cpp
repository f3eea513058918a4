/*
 * Renders the drawings as jobs and returns a Picture for each of their groups. A job writes into
 * its folder one PNG per group, any plain images, and a text file of boxes. collectPictures then
 * takes the measurements from that folder, not from the render itself, so the format of the boxes
 * file ties the two together.
 */
#include "bake/Drawing.hpp"
#include "bake/Source.hpp"
#include "bake/Steps.hpp"

#include <fmt/core.h>

#include <deque>
#include <sstream>

namespace kipzo::bake {

namespace {

// Part of the inputs of each job, beside the drawing's fingerprint, so a new value here changes
// the inputs of all drawings.
constexpr std::string_view version = "drawing 1";

Path pixelsFile(const Path& folder, std::size_t group) {
    return folder / intermediates / fmt::format("{}.png", group);
}

/// A line for each picture: its box and the part that is kept.
Path boxesFile(const Path& folder) {
    return folder / intermediates / "boxes";
}

std::string renderPicture(const Drawing& drawing, std::size_t index, const Path& folder) {
    const Drawing::Group& group = drawing.groups()[index];
    const auto [pixels, box] = drawing.render(group);
    // A group with a data-box may draw nothing. It then keeps one transparent pixel at 0, 0, so
    // that there is still an image to save.
    const PixelBox kept = pixels.ink().value_or(PixelBox{.width = 1, .height = 1});
    pixels.cut(kept).save(pixelsFile(folder, index));
    // The plain image shows the whole box, while the file for the atlases holds just the kept
    // part.
    if (!group.picture.folder.empty()) {
        const Path image = folder / group.picture.folder / group.picture.name;
        if (image.extension() == ".svg")
            writeFile(image, drawing.standalone(group, box));
        else
            pixels.save(image);
    }
    // collectPictures reads these eight numbers in the same order. fmt prints the shortest digits
    // that read back as the same value, so the box survives the trip through text.
    return fmt::format("{} {} {} {} {} {} {} {}\n", box.left, box.top, box.right, box.bottom, kept.x, kept.y,
                       kept.width, kept.height);
}

void renderPictures(const Drawing& drawing, const Path& folder) {
    std::string boxes;
    for (std::size_t i = 0; i < drawing.groups().size(); ++i) {
        try {
            boxes += renderPicture(drawing, i, folder);
        } catch (const Error& fault) {
            const Drawing::Group& group = drawing.groups()[i];
            // An Error from rendering knows no position, so the group's file, line and id are
            // added here.
            throw SourceError(group.picture.drawing, group.line,
                              fmt::format("#{}: {}", group.picture.id, fault.what()));
        }
    }
    writeFile(boxesFile(folder), boxes);
}

void collectPictures(const Drawing& drawing, const Path& folder, std::vector<Picture>& pictures) {
    std::istringstream boxes(readFile(boxesFile(folder)));
    for (std::size_t i = 0; i < drawing.groups().size(); ++i) {
        Picture& picture = pictures.emplace_back(drawing.groups()[i].picture);
        boxes >> picture.box.left >> picture.box.top >> picture.box.right >> picture.box.bottom;
        boxes >> picture.kept.x >> picture.kept.y >> picture.kept.width >> picture.kept.height;
        picture.file = pixelsFile(folder, i);
    }
}

} // namespace

std::vector<Picture> bakeDrawings(Bakery& bakery) {
    // The jobs hold references to these drawings, which a deque keeps valid while more are added.
    std::deque<Drawing> drawings;
    std::vector<Job> jobs;
    for (const Path& file : bakery.sources("art", ".svg")) {
        bakery.attempt(file, [&] {
            const Drawing& drawing = drawings.emplace_back(file, bakery.content() / "art/palette.svg");
            jobs.push_back(
                {.source = file,
                 .inputs = fmt::format("{} {} {}", version, drawing.groups().size(), drawing.fingerprint()),
                 .run = [&drawing](const Path& folder) { renderPictures(drawing, folder); }});
        });
    }

    std::vector<Picture> pictures;
    const auto folders = bakery.run(jobs);
    // A drawing whose constructor throws is added to neither list, so drawings[i] belongs to
    // jobs[i]. A job without a folder adds no pictures.
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (folders[i])
            collectPictures(drawings[i], *folders[i], pictures);
    return pictures;
}

} // namespace kipzo::bake
