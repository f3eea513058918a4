/*
 * Parses the lines that describe an entity and adds what they say to a stage node. read picks a
 * reader by the first word; the readers scale lengths through the Measure, look pictures and
 * skeletons up in the Art, and report mistakes through the line. Key=value pairs go to a part when
 * they stand on its line, and otherwise to the entity. Sprites and backdrops keep pointers to the
 * Art's pictures, so those must outlive the stage.
 */
#include "bake/stage/EntityReader.hpp"

#include <fmt/core.h>

namespace kipzo::bake {

namespace {

constexpr std::size_t mostCorners = 13;
/// More than a level file's rounding can take from a piece, or a crack flickers between it and the next.
constexpr float stripOverlap = 0.03f;
constexpr std::string_view stateKeys[] = {"onNormal", "onAttacked", "attack",   "onAction",  "onAction2",
                                          "stun",     "onDeath",    "onDeath2", "onRespawn", "onScreen"};

// Sums cross products of neighbouring corners, which gives twice the area with a sign for the
// direction; the sign is dropped, so corners may run either way round. Fewer than three corners,
// or corners on one line such as (0,0), (4,0), (8,0), come to zero and fail, while a box of 1 by 1
// gives 2 and passes.
Stage::Shape checkedPolygon(std::vector<Vec2> corners, const Line& line) {
    float twiceTheArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 next = corners[(i + 1) % corners.size()];
        twiceTheArea += corners[i].x * next.y - next.x * corners[i].y;
    }
    if (std::abs(twiceTheArea) < 1 || corners.size() > mostCorners)
        line.fail(
            fmt::format("a body needs an area (has the prefab a size?) and at most {} corners", mostCorners));
    return {.corners = std::move(corners)};
}

std::string readBodyType(Line& line) {
    for (const auto& [word, type] :
         {std::pair{"static", "Static"}, {"dynamic", "Dynamic"}, {"kinematic", "Kinematic"}})
        if (line.accept(word))
            return type;
    line.fail("a body is static, dynamic or kinematic");
}

} // namespace

// Parts, strips and polygons read to the end of their line, so the loop over pairs below serves
// the other kinds and lines of pairs alone. A circle is a shape without corners.
void EntityReader::read(Line& line, Stage::Node& entity) const {
    if (line.accept("part"))
        entity.sprites.push_back(readPart(line));
    else if (line.accept("strip"))
        std::ranges::move(readStrip(line), std::back_inserter(entity.sprites));
    else if (line.accept("box"))
        entity.shapes.push_back(readBox(line));
    else if (line.accept("polygon"))
        entity.shapes.push_back(readPolygon(line));
    else if (line.accept("circle"))
        entity.shapes.push_back({.radius = measure_.value(line.word("the radius"), line)});
    else if (line.accept("body"))
        entity.bodyType = readBodyType(line);
    else if (line.accept("middle"))
        entity.middle = measure_.point(line);
    else if (line.accept("backdrop"))
        entity.backdrops.push_back(readBackdrop(line));
    else if (line.accept("name"))
        entity.name = line.word("a name");
    while (readData(line, entity.data)) {
    }
    line.expectEnd();
}

bool EntityReader::readData(Line& line, Stage::ExtraData& data) const {
    const auto assignment = line.assignment();
    if (!assignment)
        return false;
    const auto& [key, value] = *assignment;
    // The level file puts a comma between key and value and a | between pairs, so one of them in
    // the wrong place would split the text differently.
    if (key.find_first_of(",|") != key.npos || value.find('|') != value.npos)
        line.fail("extra data cannot hold a |, nor its key a comma");
    // Looks up what ends like a picture or skeleton just to make a wrong name fail here; the
    // result is dropped. In `a-1*img-hero.png` the second piece gives `hero.png`. Without a dash,
    // rfind returns npos, which plus one is 0, so the whole piece is the name.
    for (const std::string& piece : split(value, '*'))
        if (const std::string name = piece.substr(piece.rfind('-') + 1);
            name.ends_with("_spine") || name.ends_with(".png"))
            sprite(name, line);
    if (value.empty())
        data.erase(key);
    else
        data[key] = value;
    return true;
}

Stage::Sprite EntityReader::sprite(const std::string& name, const Line& line) const {
    if (name.find("spine") == std::string::npos)
        return {.asset = art_.spriteName(name), .picture = &art_.sprite(name, line)};
    if (!art_.findSkeleton(name))
        line.fail(fmt::format("no rig has the skeleton '{}'", name));
    // The picture stays null, which tells the writer not to correct for a picture's centre and
    // scale.
    return {.asset = name};
}

bool EntityReader::readOption(Line& line, Placement& placement) const {
    if (!line.accept("at"))
        return placement.readOption(line);
    placement.position = measure_.point(line);
    return true;
}

Stage::Sprite EntityReader::readPart(Line& line) const {
    Stage::Sprite part = sprite(line.word("a picture or skeleton"), line);
    while (!line.atEnd()) {
        if (line.accept("name"))
            part.name = line.word("a name");
        else if (!readOption(line, part.placement) && !readData(line, part.data))
            line.unexpected();
    }
    // Waits until the whole line is read. Values of state keys name sprites and are replaced by
    // the asset's name. The emplace after it adds onNormal just when absent, so one given on the
    // line stays.
    for (auto& [key, value] : part.data)
        if (std::ranges::count(stateKeys, key) > 0)
            value = sprite(value, line).asset;
    part.data.emplace("onNormal", part.asset);
    return part;
}

std::vector<Stage::Sprite> EntityReader::readStrip(Line& line) const {
    const auto readPictures = [&](std::string_view meaning) {
        std::vector<Stage::Sprite> pieces;
        for (const std::string& name : split(line.word(meaning), ','))
            if (name != "-")
                pieces.push_back({.asset = art_.spriteName(name), .picture = &art_.sprite(name, line)});
        return pieces;
    };
    const auto leftCap = readPictures("the left cap");
    const auto middles = readPictures("the middle");
    const auto rightCap = readPictures("the right cap");
    if (middles.empty() || leftCap.size() > 1 || rightCap.size() > 1)
        line.fail("a strip has one cap or - at each end, and a middle");

    Placement whole;
    float width = measure_.size.width;
    while (!line.atEnd()) {
        if (line.accept("width"))
            width = measure_.value(line.word("the width"), line);
        else if (!readOption(line, whole))
            line.unexpected();
    }
    if (width <= 0)
        line.fail("a strip needs a width (has the prefab a size?)");

    // The first piece stands for its group, so middles of different widths are counted by the
    // first.
    const auto widthOf = [](const std::vector<Stage::Sprite>& pieces) {
        return pieces.empty() ? 0 : pieces.front().picture->box.width();
    };
    const float caps = widthOf(leftCap) + widthOf(rightCap);
    const float room = std::max(width - caps, 0.0f);
    // Fits the nearest whole number of middles and stretches them to fill: a room of 80 with
    // middles of 30 gives 2.67, so 3 pieces of 26.67 each. With less than 1 of room there are
    // none, and the caps share the width: 15 over caps of 20 scales them by 0.75.
    const long count = room < 1 ? 0 : std::max(1L, std::lround(room / widthOf(middles)));
    const float capStretch = count == 0 && caps > 0 ? width / caps : 1;

    std::vector<Stage::Sprite> strip;
    float cursor = -width / 2;
    const auto append = [&](Stage::Sprite piece, float length) {
        // The overlap widens the picture but not the step of the cursor, so each piece reaches
        // into the next. Subtracting the stretched left edge puts that edge on the cursor,
        // wherever the picture's origin lies.
        const float stretch = (length + stripOverlap) / piece.picture->box.width();
        piece.placement = whole * Placement{.position = {cursor - piece.picture->box.left * stretch, 0},
                                            .scale = {stretch, 1}};
        strip.push_back(std::move(piece));
        cursor += length;
    };
    for (const Stage::Sprite& cap : leftCap)
        append(cap, widthOf(leftCap) * capStretch);
    for (long i = 0; i < count; ++i)
        append(middles[i % middles.size()], room / count);
    for (const Stage::Sprite& cap : rightCap)
        append(cap, widthOf(rightCap) * capStretch);
    return strip;
}

Stage::Shape EntityReader::readBox(Line& line) const {
    const bool isWhole = line.atEnd();
    const Span x = isWhole ? Span{.length = measure_.size.width} : measure_.span(line);
    const Span y = isWhole ? Span{.length = measure_.size.height} : measure_.span(line);
    return checkedPolygon(
        {{x.start(), y.start()}, {x.end(), y.start()}, {x.end(), y.end()}, {x.start(), y.end()}}, line);
}

Stage::Shape EntityReader::readPolygon(Line& line) const {
    std::vector<Vec2> corners;
    while (!line.atEnd()) {
        const std::vector<std::string> halves = split(line.word("a corner"), ',');
        if (halves.size() != 2)
            line.fail("a corner is x,y");
        corners.push_back({measure_.value(halves[0], line), measure_.value(halves[1], line)});
    }
    return checkedPolygon(std::move(corners), line);
}

Stage::Backdrop EntityReader::readBackdrop(Line& line) const {
    Stage::Backdrop backdrop{.name = line.word("the images' name"), .ratio = line.point()};
    // Numbers go on across both extensions: after hill_1.png and hill_2.png the search tries
    // hill_3.png, then hill_3.jpg. The first gap ends it.
    for (const char* extension : {"png", "jpg"})
        while (const Picture* image = art_.findImage(
                   fmt::format("gfx/hd/bkg/{}_{}.{}", backdrop.name, backdrop.images.size() + 1, extension)))
            backdrop.images.push_back(image);
    if (backdrop.images.empty())
        line.fail(fmt::format("gfx/hd/bkg has no image '{}_1'", backdrop.name));
    // The options are taken in this order only; after `loop`, a `scale` stays on the line, where
    // read expects pairs or the end.
    if (line.accept("scale"))
        backdrop.scale = line.number("the scale");
    if (line.accept("loop"))
        backdrop.loop = static_cast<int>(line.number("the count"));
    return backdrop;
}

} // namespace kipzo::bake
