/*
 * Turns the blocks of a stage into a flat list of nodes. Each line is read within a frame that
 * carries placement, size, layer, visibility and depth. Placing a group reads the group's lines
 * within the frame of that placement, and so on down until entities and pictures are appended to
 * the one stage that the reader holds. Entities without a name get one at the end, when all given
 * names are known. A reader serves for one read, which moves its stage out.
 */
#include "bake/stage/EntityReader.hpp"

#include <fmt/core.h>

#include <set>

namespace kipzo::bake {

namespace {

constexpr int deepestGroup = 16;

/// What a line is read within: the stage, a group, or the placement that it is indented under.
struct Frame {
    Placement placement;
    Measure measure;
    std::string layer = "main";
    bool isHidden = false;
    int depth = 0;
};

class StageReader {
public:
    StageReader(const Prefabs& prefabs, const Art& art) : prefabs_(prefabs), art_(art) {}

    Stage read(std::vector<Block> blocks) {
        Frame frame;
        for (auto& [line, body] : blocks) {
            if (line.accept("layers")) {
                readLayers(line);
            } else if (line.accept("layer")) {
                // This changes the stage's own frame, so the layer holds for the blocks that
                // follow, up to the next "layer" line.
                frame.layer = knownLayer(line);
                line.expectEnd();
            }
            // A "layers" or "layer" line is used up by now, and the lines under it are read in the
            // stage's own frame.
            const Frame under = line.atEnd() ? frame : readLine(line, frame);
            // What an inner line returns is dropped, so siblings share one frame and their
            // positions do not add up.
            for (Line& inner : body)
                readLine(inner, under);
        }
        nameTheNameless();
        return std::move(stage_);
    }

    void check(const Block& prefab) {
        // A prefab is checked outside any stage, so there is no list to hold its layer names
        // against. Only the errors matter; the nodes made here are thrown away with the reader.
        anyLayerGoes_ = true;
        // For prefabs that state no size. With a width of zero, a coordinate such as "20/w" would
        // fail as a division by zero.
        constexpr Size anySize{400, 400};
        expand(prefab, {.measure = {anySize}}, {}, {});
    }

private:
    void readLayers(Line& line) {
        // Nodes hold layer names that were checked against the list of the moment, and a later
        // list could lack them.
        if (!stage_.nodes.empty())
            line.fail("the layers are listed before anything is placed");
        stage_.layers.clear();
        while (!line.atEnd())
            stage_.layers.push_back(line.word("a layer"));
        if (std::ranges::count(stage_.layers, "main") != 1 ||
            std::ranges::count(stage_.layers, "Particle") != 1)
            line.fail("the layers include main and Particle");
    }

    std::string knownLayer(Line& line) const {
        std::string name = line.word("a layer");
        if (!anyLayerGoes_ && std::ranges::count(stage_.layers, name) == 0)
            line.fail(fmt::format("there is no layer '{}'", name));
        return name;
    }

    /// Gives the frame of the lines indented under this one.
    Frame readLine(Line& line, Frame frame) {
        if (line.peek() == "hint") {
            stage_.hints += line.text().substr(line.text().find("hint")) + '\n';
        } else if (line.accept("strip")) {
            for (Stage::Sprite& piece : EntityReader(art_, frame.measure).readStrip(line))
                addScenery(std::move(piece), frame);
        } else if (line.accept("row")) {
            readRow(line, frame);
        } else {
            const std::string name = line.word("a prefab or picture");
            const Span x = frame.measure.span(line);
            const Span y = frame.measure.span(line);
            // Only position and size pass on to the lines indented below. A layer, "hidden" or
            // other option of this line stays with the thing placed, since place works on its own
            // copy of the frame.
            frame.measure = place(name, x, y, line, frame);
            frame.placement.position = frame.placement.position + Vec2{x.middle, y.middle};
        }
        return frame;
    }

    void readRow(Line& line, const Frame& frame) {
        const int count = static_cast<int>(line.number("the count"));
        const std::string name = line.word("a prefab or picture");
        const Vec2 from = frame.measure.point(line);
        const Vec2 to = frame.measure.point(line);
        const float rise = line.accept("arc") ? line.number("the arc's height") : 0;
        for (int i = 0; i < count; ++i) {
            // A single thing stands halfway, which also avoids dividing by zero.
            const float t = count == 1 ? 0.5f : static_cast<float>(i) / (count - 1);
            // The arc is a parabola, 0 at both ends and full in the middle, subtracted because y
            // points down. With three things and a height of 40, t is 0, 0.5 and 1 and they rise
            // by 0, 40 and 0.
            const Vec2 point = from + (to - from) * t - Vec2{0, 4 * rise * t * (1 - t)};
            // The line goes in by value, so each thing of the row reads the same options from the
            // start.
            place(name, {point.x}, {point.y}, line, frame);
        }
    }

    /// `options` stands after the position. Gives the size that the thing took.
    Measure place(const std::string& name, Span x, Span y, Line options, Frame frame) {
        // Each nested placement hands its count down, so a group that places itself ends here at
        // level 17 instead of recursing without end.
        if (++frame.depth > deepestGroup)
            options.fail(fmt::format("'{}' contains itself", name));
        Placement own{.position = {x.middle, y.middle}};
        std::string givenName;
        std::vector<Line> overrides;
        // An assignment is kept as a copy of the line from before it was read, because the entity
        // that takes the data does not exist yet.
        while (!options.atEnd()) {
            if (options.accept("name"))
                givenName = options.word("a name");
            else if (options.accept("in"))
                frame.layer = knownLayer(options);
            else if (options.accept("hidden"))
                frame.isHidden = true;
            else if (Line before = options; options.assignment())
                overrides.push_back(std::move(before));
            else if (!own.readOption(options))
                options.unexpected();
        }
        frame.placement = frame.placement * own;
        // The outer size must not leak in: inside a prefab, w and h mean its own size.
        frame.measure = {};

        // Nodes from this index on are the ones that this placement makes.
        const std::size_t first = stage_.nodes.size();
        if (const Block* prefab = prefabs_.find(name))
            frame.measure = expand(*prefab, frame, x.length, y.length);
        else if (art_.findSprite(name))
            addScenery(EntityReader(art_, {}).sprite(name, options), frame);
        else
            options.fail(fmt::format("there is no prefab or picture '{}'", name));

        // Plain scenery and groups without an entity end here; leader would fail for them.
        if (givenName.empty() && overrides.empty())
            return frame.measure;
        Stage::Node& node = leader(first, options);
        if (!givenName.empty())
            node.name = givenName;
        for (Line& line : overrides)
            EntityReader(art_, {}).readData(line, node.data);
        return frame.measure;
    }

    /// The first entity that a placement made, which takes its name and extra data.
    Stage::Node& leader(std::size_t first, const Line& line) {
        // An empty class name marks scenery. For a group, the first entity may come from a group
        // nested in it.
        const auto found = std::find_if(stage_.nodes.begin() + first, stage_.nodes.end(),
                                        [](const Stage::Node& node) { return !node.className.empty(); });
        if (found == stage_.nodes.end())
            line.fail("only an entity takes a name or extra data");
        return *found;
    }

    // The prefab comes by value because reading uses up its lines, and the stored block is needed
    // for the next placement.
    Measure expand(Block prefab, Frame frame, std::optional<float> width, std::optional<float> height) {
        Line& head = prefab.head;
        const bool isEntity = head.word("a kind") == "entity";
        head.word("a name");
        Stage::Node entity = nodeIn(frame);
        if (isEntity)
            entity.className = head.word("a class");
        Size& size = frame.measure.size;
        if (head.accept("size"))
            size = {head.number("the width"), head.number("the height")};
        // A span given at the placement wins over the prefab's own size, for each axis by itself:
        // "size 100 50" placed with x "0..300" and a single y becomes 300 by 50.
        size = {width.value_or(size.width), height.value_or(size.height)};

        if (isEntity) {
            const EntityReader reader(art_, frame.measure);
            reader.read(head, entity);
            for (Line& line : prefab.body)
                reader.read(line, entity);
            // This waits until all lines are read, since it shifts only the parts and corners that
            // are already there.
            moveOriginToMiddle(entity);
            stage_.nodes.push_back(std::move(entity));
        } else {
            head.expectEnd();
            for (Line& line : prefab.body)
                readLine(line, frame);
        }
        return frame.measure;
    }

    // The entity moves to its middle and its contents move back by as much, so they stay where
    // they were drawn. With a middle of (10, 0), a part at x 15 goes to 5. A circle has no corners
    // to shift and follows the new origin.
    static void moveOriginToMiddle(Stage::Node& entity) {
        entity.placement = entity.placement * Placement{.position = entity.middle};
        for (Stage::Sprite& part : entity.sprites)
            part.placement.position = part.placement.position - entity.middle;
        for (Stage::Shape& shape : entity.shapes)
            for (Vec2& corner : shape.corners)
                corner = corner - entity.middle;
    }

    static Stage::Node nodeIn(const Frame& frame) {
        return {.layer = frame.layer, .placement = frame.placement, .isHidden = frame.isHidden};
    }

    void addScenery(Stage::Sprite sprite, const Frame& frame) {
        stage_.nodes.emplace_back(nodeIn(frame)).sprites.push_back(std::move(sprite));
    }

    /// The game registers entities by name, so no two that were left without one may share it.
    void nameTheNameless() {
        std::set<std::string> taken;
        for (const Stage::Node& node : stage_.nodes)
            taken.insert(node.name);
        // One serial runs through all classes and never repeats, so the new names need not be
        // added to the set. With "Coin_1" given, nameless Coin, Star and Coin become Coin_2,
        // Star_3 and Coin_4.
        int serial = 0;
        for (Stage::Node& node : stage_.nodes)
            while (node.name.empty() && !node.className.empty())
                if (std::string name = fmt::format("{}_{}", node.className, ++serial); !taken.contains(name))
                    node.name = std::move(name);
    }

    const Prefabs& prefabs_;
    const Art& art_;
    Stage stage_;
    bool anyLayerGoes_ = false;
};

} // namespace

// Prefabs come by value: those defined in the stage file join this copy alone and stay unknown to
// other stages. They are all collected before anything is placed, so a stage may use a prefab
// above its definition.
Stage readStage(const Path& file, Prefabs prefabs, const Art& art) {
    std::vector<Block> placements;
    for (Block& block : readBlocks(file))
        if (!prefabs.add(block))
            placements.push_back(std::move(block));
    return StageReader(prefabs, art).read(std::move(placements));
}

void checkPrefab(const Block& prefab, const Prefabs& prefabs, const Art& art) {
    StageReader(prefabs, art).check(prefab);
}

} // namespace kipzo::bake
