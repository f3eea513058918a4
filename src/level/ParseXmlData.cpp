/*
 * Turns the XML of a level into a tree of LevelNode values. Reader walks the document recursively:
 * readNode takes an element's attributes, then readSubNodes sorts what lies beneath into shapes,
 * sprite parts and child nodes. Node and shape positions are read relative to their parents and
 * are not added up here. Any malformed element ends the whole parse with an Error, so a caller
 * gets a complete tree or none.
 */
#include "level/ParseXmlData.hpp"

#include "engine/Error.hpp"
#include "engine/Xml.hpp"

#include <fmt/core.h>

namespace kipzo {

namespace {

constexpr float coinRadius = 20 * mapScale;

// The sub-nodes sit one level down, inside the element's first child. That container may be empty
// but has to exist; further children are not looked at.
const std::vector<XmlElement>& subNodesOf(const XmlElement& element) {
    if (element.children.empty())
        throw Error(fmt::format("<{}> has no container for its sub-nodes", element.name));
    return element.children.front().children;
}

// A missing type gives an empty view. The view points into the element, which must outlive it.
std::string_view typeOf(const XmlElement& element) {
    const auto found = element.attributes.find("Type");
    return found == element.attributes.end() ? std::string_view() : found->second;
}

// Reads pairs such as "1,2|3,4". With a shape scale of 2, an offset of 10 and an owner scale of
// 0.5, x = 3 becomes (6 + 10) * 0.5 = 8 and y = 3 becomes (6 - 10) * -0.5 = 2.
std::vector<Vec2> readVertices(const LevelData& attributes, const LevelNode& owner) {
    const Vec2 offset{attributes.requireNumber("PositionX"), attributes.requireNumber("PositionY")};
    const Vec2 scale{attributes.requireNumber("ScaleX"), attributes.requireNumber("ScaleY")};
    const std::string list = attributes.requireText("Verticies");

    std::vector<Vec2> vertices;
    for (std::string_view rest = list; !rest.empty();) {
        const std::string_view pair = rest.substr(0, rest.find('|'));
        const std::size_t comma = std::min(pair.find(','), pair.size());
        const float x = parseLevelNumber(pair.substr(0, comma), "A vertex's x");
        const float y = parseLevelNumber(pair.substr(std::min(comma + 1, pair.size())), "A vertex's y");
        // In a shape, y points up.
        vertices.push_back(
            {(x * scale.x + offset.x) * owner.scaleX, (y * scale.y - offset.y) * -owner.scaleY});
        // The last pair has no bar after it, so the step is limited to what remains; a bar at the
        // very end adds no vertex.
        rest.remove_prefix(std::min(pair.size() + 1, rest.size()));
    }
    return vertices;
}

// The owner's scale goes into the vertices and the radius, so it must have been read by now.
// Shapes other than polygons and circles get just a type and a position.
PhysicsShape readShape(const XmlElement& element, const LevelNode& owner) {
    const LevelData attributes(element.attributes);
    PhysicsShape shape{
        .bodyType = attributes.requireText("BodyType"),
        .shape = attributes.requireText("Shape"),
        .position = {attributes.number("PositionX").value_or(0), -attributes.requireNumber("PositionY")}};
    if (shape.shape == "Polygon")
        shape.verticies = readVertices(attributes, owner);
    else if (shape.shape == "Circle")
        shape.radius =
            attributes.requireNumber("CircleRadius") * std::abs(std::max(owner.scaleX, owner.scaleY));
    return shape;
}

class Reader {
public:
    LevelTree read(const XmlElement& document) {
        LevelTree tree;
        for (const XmlElement& element : subNodesOf(document))
            addCounted(tree.child, element, false);
        tree.numNode = numNode_;
        return tree;
    }

private:
    // Counts the nodes of the tree at any depth. Shapes, layers and entity parts do not come
    // through here and so are not counted.
    void addCounted(std::vector<LevelNode>& nodes, const XmlElement& element, bool isScenery) {
        ++numNode_;
        nodes.push_back(readNode(element, isScenery));
    }

    // A node is visible unless it says exactly "False", so a missing attribute means visible.
    LevelNode readNode(const XmlElement& element, bool isScenery) {
        const LevelData attributes(element.attributes);
        LevelNode node{.type = std::string(typeOf(element)),
                       .name = attributes.text("Name").value_or(""),
                       .reflection = attributes.text("Reflection").value_or(""),
                       .sprite = attributes.text("Sprite").value_or(""),
                       .flipHorizontal = attributes.isTrue("FlipHorizontal"),
                       .flipVertical = attributes.isTrue("FlipVertical"),
                       .visible = attributes.text("Visible") != "False"};
        try {
            // Entities and scenery are converted by mapScale; other nodes, an entity's parts among
            // them, keep their numbers as written.
            const float factor = node.type == "Entity" || isScenery ? mapScale : 1;
            node.positionX = attributes.requireNumber("PositionX") * factor;
            node.positionY = attributes.requireNumber("PositionY") * factor;
            node.scaleX = attributes.requireNumber("ScaleX") * factor;
            node.scaleY = attributes.requireNumber("ScaleY") * factor;
            node.rotation = attributes.number("Rotation").value_or(0);
            node.extraDatas = LevelData::parsePairs(attributes.text("ExtraDatas").value_or(""));
            // Comes after the scale, which readShape takes from the node.
            readSubNodes(element, node);
        } catch (const Error& error) {
            // Each level adds its own description on the way up, so the message names the path
            // from the outermost node to the faulty one.
            throw Error(node.describe() + ": " + error.what());
        }
        // Replaces whatever shapes the file gave the coin with a single circle.
        if (node.type == "Entity" && node.reflection == "Coin")
            node.physics = {{.shape = "Circle", .radius = coinRadius}};
        return node;
    }

    // A layer is dissolved: its contents join the node around it. A sprite is a part beneath an
    // entity and scenery elsewhere.
    void readSubNodes(const XmlElement& element, LevelNode& node) {
        for (const XmlElement& sub : subNodesOf(element)) {
            const std::string_view type = typeOf(sub);
            if (type == "Physic")
                node.physics.push_back(readShape(sub, node));
            else if (type == "Layer")
                readSubNodes(sub, node);
            else if (type == "Sprite" && node.type == "Entity")
                node.sprites.push_back(readPart(sub));
            else
                addCounted(node.child, sub, type == "Sprite");
        }
    }

    /// The builder never descends into an entity's part, so nothing inside one may count.
    LevelNode readPart(const XmlElement& element) { return Reader().readNode(element, false); }

    int numNode_ = 0;
};

} // namespace

// The key goes in unchanged, so "Valley 1" gives "MapData/Valley 1.block".
std::string levelFileOf(std::string_view mapKey) {
    return fmt::format("MapData/{}.block", mapKey);
}

// The error does not mention the path, so a caller that wants it in a message has to add it.
LevelTree parseDataFromFile(const Files& files, std::string_view path, Directory directory) {
    const auto text = files.read(path, directory);
    if (!text)
        throw Error("The file cannot be opened");
    return parseLevel(*text);
}

// A new Reader for each call starts the node count from 0.
LevelTree parseLevel(std::string_view xml) {
    return Reader().read(parseXml(xml));
}

} // namespace kipzo
