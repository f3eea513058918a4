/*
 * Packs the pictures of each atlas into one PNG with a JSON table of its frames, and checks the
 * animation sources against those same frames. Both steps start from framesByAtlas(), which groups
 * the pictures and reports names that clash. Every atlas becomes one job, in which writeAtlas()
 * calls pack() and then writes the image and the table from the same Packing, so the two agree.
 * bakeAnimations() also fills art.animations, so a lookup of an animation's name succeeds only
 * after it has run.
 */
#include "bake/Source.hpp"
#include "bake/Steps.hpp"
#include "engine/Json.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

namespace kipzo::bake {

namespace {

// Opens the inputs of each atlas job. Raise it when the packing, the padding or a table's layout
// changes, or the cache goes on giving the old atlases.
constexpr std::string_view atlasVersion = "atlas 1";
constexpr int largestSide = 2048;
/// Around every frame, filled with its extruded edge.
constexpr int padding = 1;

/// The other atlases get the sprite-sheet-data layout.
constexpr std::string_view imageSheetAtlases[] = {
    "commonTexture0",    "commonTextureWithAnim", "endingSceneTexture",    "mapForestAnimTexture0",
    "mapForestTexture0", "mapForestTexture1",     "popupLearnTrickTexture"};

/// By name, and so in byte order.
using Frames = std::map<std::string, const Picture*>;

// The width and height are what the boxes really cover, not the side that was tried, so the image
// has no empty margin to the right or below. The places leave out the padding.
struct Packing {
    int width = 0;
    int height = 0;
    std::map<const Picture*, PixelBox> places;
};

std::optional<Packing> packInto(const Frames& frames, int side, int heuristic) {
    std::vector<stbrp_rect> boxes;
    for (const auto& [name, picture] : frames) {
        stbrp_rect& box = boxes.emplace_back();
        box.w = picture->kept.width + 2 * padding;
        box.h = picture->kept.height + 2 * padding;
    }
    // With as many nodes as the target is wide, the packer cannot run out of them and need not
    // round widths. They must outlive the context, which points into them.
    std::vector<stbrp_node> nodes(side);
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), side);
    stbrp_setup_heuristic(&context, heuristic);
    if (!stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size())))
        return std::nullopt;

    Packing packing;
    // The packer gives the boxes back in the order they came, so walking the frames again pairs
    // each picture with its box. A picture of 30 by 20 gets a box of 32 by 22; if that lies at 0,
    // 0, the picture's place is 1, 1.
    auto box = boxes.begin();
    for (const auto& [name, picture] : frames) {
        packing.places[picture] = {box->x + padding, box->y + padding, picture->kept.width,
                                   picture->kept.height};
        packing.width = std::max(packing.width, box->x + box->w);
        packing.height = std::max(packing.height, box->y + box->h);
        ++box;
    }
    return packing;
}

Packing pack(const Frames& frames) {
    // Tries the sides 256, 512, 1024 and 2048, each with both heuristics, and takes the first that
    // holds everything.
    for (int side = largestSide / 8; side <= largestSide; side *= 2)
        for (const int heuristic :
             {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight})
            if (auto packing = packInto(frames, side, heuristic))
                return *std::move(packing);

    // Adds up how much of the largest atlas each drawing takes, to show which one to shrink: a
    // picture of 1024 by 1024 counts as 25%. Padding and gaps are not counted, so the shares may
    // add up to less than 100.
    std::map<std::string, double> shares;
    for (const auto& [name, picture] : frames)
        shares[picture->drawing.filename()] +=
            100.0 * picture->kept.width * picture->kept.height / largestSide / largestSide;
    std::string fault = fmt::format("the pictures do not fit into {0} x {0}:", largestSide);
    for (const auto& [drawing, share] : shares)
        fault += fmt::format(" {} {:.0f}%", drawing, share);
    throw Error(fault);
}

Json toJson(const PixelBox& box) {
    return {{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}};
}

// A picture is untrimmed when the stored part starts at 0, 0 and has the full pixel size.
bool isTrimmed(const Picture& picture) {
    return picture.kept != PixelBox{0, 0, picture.pixelWidth(), picture.pixelHeight()};
}

Json imageSheetTable(const Frames& frames, const Packing& packing) {
    Json list;
    Json index;
    for (const auto& [name, picture] : frames) {
        Json& frame = list.emplace_back(toJson(packing.places.at(picture)));
        if (isTrimmed(*picture))
            frame.update({{"sourceX", picture->kept.x},
                          {"sourceY", picture->kept.y},
                          {"sourceWidth", picture->pixelWidth()},
                          {"sourceHeight", picture->pixelHeight()}});
        // The size is read after the frame was added, so the index counts from 1. The key loses
        // its extension: "hero.png" is listed as "hero".
        index[name.substr(0, name.rfind('.'))] = list.size();
    }
    return {
        {"sheet",
         {{"frames", list}, {"sheetContentWidth", packing.width}, {"sheetContentHeight", packing.height}}},
        {"frameIndex", index}};
}

Json spriteSheetDataTable(const Frames& frames, const Packing& packing) {
    Json list;
    for (const auto& [name, picture] : frames)
        list.push_back(
            {{"name", name},
             {"spriteColorRect", toJson(picture->kept)},
             {"textureRect", toJson(packing.places.at(picture))},
             {"spriteSourceSize", {{"width", picture->pixelWidth()}, {"height", picture->pixelHeight()}}},
             {"spriteTrimmed", isTrimmed(*picture)},
             {"textureRotated", false}});
    return {{"frames", list}};
}

void writeAtlas(const std::string& atlas, const Frames& frames, const Path& folder) {
    const Packing packing = pack(frames);
    Bitmap image(packing.width, packing.height);
    // The places are ordered by pointer, which does not matter because they do not overlap.
    for (const auto& [picture, place] : packing.places)
        image.pasteExtruded(Bitmap(picture->file), place.x, place.y);
    image.save(folder / "gfx/hd" / (atlas + ".png"));

    // Both functions take the same arguments, so the atlas's name alone picks the layout.
    const auto table =
        std::ranges::count(imageSheetAtlases, atlas) > 0 ? imageSheetTable : spriteSheetDataTable;
    writeFile(folder / "gfx" / (atlas + "_hd.json"), encodeJson(table(frames, packing)));
}

// When two pictures of one name meet in an atlas, the first in the order of art.pictures stays and
// the other is reported. Both steps call this, but report() drops the repeated fault.
std::map<std::string, Frames> framesByAtlas(Bakery& bakery, const Art& art) {
    std::map<std::string, Frames> atlases;
    for (const Picture& picture : art.pictures)
        for (const std::string& atlas : picture.atlases)
            if (const auto [rival, isNew] = atlases[atlas].emplace(picture.name, &picture); !isNew)
                bakery.report(
                    SourceError(picture.drawing, 0,
                                fmt::format("#{}: {} already has {} from {}", picture.id, atlas, picture.name,
                                            proximate(rival->second->drawing).string()))
                        .what());
    return atlases;
}

/// Checks that the atlas can play the entry, and gives its first picture.
const Picture* firstPicture(const Json& entry, const Frames& frames) {
    if (entry.contains("animations")) {
        const Picture* first = nullptr;
        for (const Json& sequence : entry["animations"])
            first = firstPicture(sequence, frames);
        return first;
    }

    const bool isListed = entry.value("notSequential", false);
    std::vector<int> numbers = entry.value("frames", std::vector<int>());
    // Without a list the numbers count up from "start": a start of 3 and a frameCount of 2 give 3
    // and 4, which the prefix "run" and the suffix ".png" turn into "run3.png" and "run4.png".
    for (int i = 0; !isListed && i < entry.at("frameCount"); ++i)
        numbers.push_back(entry.value("start", 1) + i);

    std::vector<Frames::const_iterator> played;
    for (const int number : numbers) {
        const std::string name =
            fmt::format("{}{}{}", entry.value("prefix", ""), number, entry.value("suffix", ""));
        const auto frame = frames.find(name);
        if (frame == frames.end())
            throw Error(fmt::format("the atlas has no picture '{}'", name));
        // Counted frames must be neighbours in the atlas, whose order is by bytes. There
        // "run10.png" comes between "run1.png" and "run2.png", so counting from 1 to 10 fails at
        // 2, and such an animation has to list its frames.
        if (!isListed && !played.empty() && std::next(played.back()) != frame)
            throw Error(fmt::format("'{}' is out of turn in the atlas; list the frames", name));
        played.push_back(frame);
    }
    // Reached with an empty list or a frameCount of 0; front() below needs at least one frame.
    if (played.empty())
        throw Error("an animation has no frames");
    return played.front()->second;
}

} // namespace

void bakeAtlases(Bakery& bakery, const Art& art) {
    std::vector<Job> jobs;
    for (const auto& [atlas, frames] : framesByAtlas(bakery, art)) {
        // The frames come in name order, so the same pictures give the same text and the cached
        // atlas is found again.
        std::string inputs = fmt::format("{} {}", atlasVersion, atlas);
        for (const auto& [name, picture] : frames)
            inputs += picture->file.string();
        // The job takes its own copies of the name and the frames, because the map in the loop is
        // gone by the time it runs. The frames still point into art.pictures, which must stay put
        // until then.
        jobs.push_back(
            {.source = atlas, .inputs = inputs, .run = std::bind_front(writeAtlas, atlas, frames)});
    }
    bakery.run(jobs);
}

void bakeAnimations(Bakery& bakery, Art& art) {
    // Not const, so that an animation file named after no atlas gets an empty set of frames and
    // fails on its first missing picture.
    auto atlases = framesByAtlas(bakery, art);
    for (const Path& file : bakery.sources("animations", ".json")) {
        // A fault ends this file alone. Its resource is then not added, though entries checked
        // before the fault stay in art.animations.
        bakery.attempt(file, [&] {
            const std::string atlas = file.stem();
            const Json table = Json::parse(readFile(file));
            for (const auto& [key, entry] : table.items())
                art.animations[key] = firstPicture(entry, atlases[atlas]);
            bakery.add(file, "gfx/" + atlas + "_anim.json", encodeJson(table));
        });
    }
}

} // namespace kipzo::bake
