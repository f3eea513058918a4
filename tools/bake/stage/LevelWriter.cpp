/*
 * Writes a finished stage as the XML text of a level. writeLevel makes one element per layer and
 * sorts the nodes into them, each as an entity with its parts, shapes and backdrops or as a lone
 * sprite. Elements nest through a Children element, which appendNode gives to each node it makes
 * and appendElement looks for in the parent. Positions and shapes are divided by mapScale and
 * rounded on the way out.
 */
#include "bake/stage/Stage.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace kipzo::bake {

namespace {

/// The widest screen, and the half of it that the camera may look past the last thing.
constexpr float backdropReserve = 1400 * 1.5f;

template <class Value>
void set(pugi::xml_node element, const char* name, const Value& value) {
    element.append_attribute(name) = fmt::format("{}", value).c_str();
}

// Gives `a,1|b,2`, or no attribute at all for empty data.
void setData(pugi::xml_node element, const Stage::ExtraData& data) {
    std::string text;
    for (const auto& [key, value] : data)
        text += fmt::format("{}{},{}", text.empty() ? "" : "|", key, value);
    if (!text.empty())
        set(element, "ExtraDatas", text);
}

pugi::xml_node appendElement(pugi::xml_node parent, const char* type, const Placement& placement) {
    // The parent must already have its Children element; pugixml would otherwise return an empty
    // node and drop what follows without an error.
    pugi::xml_node element = parent.child("Children").append_child("Node");
    set(element, "Type", type);
    set(element, "PositionX", rounded(placement.position.x / mapScale));
    set(element, "PositionY", rounded(placement.position.y / mapScale));
    set(element, "ScaleX", rounded(std::abs(placement.scale.x)));
    set(element, "ScaleY", rounded(std::abs(placement.scale.y)));
    return element;
}

pugi::xml_node appendNode(pugi::xml_node parent, const char* type, const std::string& name,
                          const Placement& placement, bool isHidden = false) {
    pugi::xml_node element = appendElement(parent, type, placement);
    set(element, "Rotation", rounded(placement.rotation));
    set(element, "Name", name);
    // The scale attributes hold absolute values, so a negative scale survives as a flip: -2 across
    // becomes ScaleX 2 and FlipHorizontal.
    if (placement.scale.x < 0)
        set(element, "FlipHorizontal", "True");
    if (placement.scale.y < 0)
        set(element, "FlipVertical", "True");
    if (isHidden)
        set(element, "Visible", "False");
    element.append_child("Children");
    return element;
}

/// The game holds a picture by its centre and knows nothing of its drawing's scale.
void appendSprite(pugi::xml_node parent, const Stage::Sprite& sprite, const Placement& within,
                  bool isHidden) {
    Placement placement = within * sprite.placement;
    // Moves to the centre of the picture's box and undoes its scale, so a picture drawn at scale 2
    // is halved. A skeleton has no picture and keeps its own origin.
    if (const Picture* picture = sprite.picture)
        placement = placement *
                    Placement{.position = picture->box.center(), .scale = Vec2{1, 1} * (1 / picture->scale)};
    const pugi::xml_node element = appendNode(parent, "Sprite", sprite.name, placement, isHidden);
    set(element, "Sprite", sprite.asset);
    setData(element, sprite.data);
}

void appendShape(pugi::xml_node entity, const Stage::Shape& shape, const std::string& bodyType) {
    const pugi::xml_node element = appendElement(entity, "Physic", {});
    set(element, "BodyType", bodyType);
    set(element, "Shape", shape.corners.empty() ? "Circle" : "Polygon");
    // A shape without corners is a circle. For polygons y is negated below, unlike in the
    // positions of elements.
    if (shape.corners.empty()) {
        set(element, "CircleRadius", rounded(shape.radius / mapScale));
        return;
    }
    std::string corners;
    for (const Vec2 corner : shape.corners)
        corners += fmt::format("{}{},{}", corners.empty() ? "" : "|", rounded(corner.x / mapScale),
                               rounded(-corner.y / mapScale));
    set(element, "Verticies", corners);
}

std::string describe(const Stage::Backdrop& backdrop, float stageLength) {
    float run = 0;
    for (const Picture* image : backdrop.images)
        run += image->box.width() * backdrop.scale;
    // Repeats needed for the length times the ratio plus the reserve: 4000 at a ratio of 0.5 with
    // a run of 1000 needs (2000 + 2100) / 1000 = 4.1, so 5. A loop count given with the backdrop
    // takes its place. There must be at least one image, which readBackdrop sees to.
    const int enough = static_cast<int>(std::ceil((stageLength * backdrop.ratio.x + backdropReserve) / run));
    const Picture& first = *backdrop.images.front();
    return fmt::format("img-{}*rX-{}*rY-{}*scale-{}*numImg-{}*loop-{}{}", backdrop.name, backdrop.ratio.x,
                       backdrop.ratio.y, rounded(backdrop.scale / first.scale / mapScale),
                       backdrop.images.size(), backdrop.loop.value_or(enough),
                       first.name.ends_with(".jpg") ? "*isJpg-1" : "");
}

void appendEntity(pugi::xml_node layer, const Stage::Node& entity, float stageEnd) {
    const pugi::xml_node element =
        appendNode(layer, "Entity", entity.name, entity.placement, entity.isHidden);
    set(element, "Reflection", entity.className);
    // A copy, so that backdrops can be added while the stage stays as it is. They are numbered
    // from img1, and emplace lets an entry of the same key in the entity's own data win.
    Stage::ExtraData data = entity.data;
    for (std::size_t i = 0; i < entity.backdrops.size(); ++i)
        data.emplace(fmt::format("img{}", i + 1),
                     describe(entity.backdrops[i], stageEnd - entity.placement.position.x));
    setData(element, data);
    // Parts are written relative to the entity, whose element holds them, so no outer placement is
    // applied.
    for (const Stage::Sprite& part : entity.sprites)
        appendSprite(element, part, {}, false);
    for (const Stage::Shape& shape : entity.shapes)
        appendShape(element, shape, entity.bodyType);
}

float rightEnd(const Stage& stage) {
    // Starts at 0 and goes by positions alone, not by how wide the sprites are.
    float end = 0;
    for (const Stage::Node& node : stage.nodes) {
        end = std::max(end, node.placement.position.x);
        for (const Stage::Sprite& sprite : node.sprites)
            end = std::max(end, (node.placement * sprite.placement).position.x);
    }
    return end;
}

} // namespace

std::string writeLevel(const Stage& stage) {
    pugi::xml_document document;
    pugi::xml_node level = document.append_child("Level");
    level.append_child("Children");
    const float stageEnd = rightEnd(stage);
    // Layers come out in the stage's order, and nodes keep theirs within each layer; a node that
    // names no listed layer is not written.
    for (const std::string& name : stage.layers) {
        const pugi::xml_node layer = appendNode(level, "Layer", name, {});
        for (const Stage::Node& node : stage.nodes) {
            if (node.layer != name)
                continue;
            // Without a class the node is a plain sprite: its first one is written at the node's
            // placement, so it must have one.
            if (node.className.empty())
                appendSprite(layer, node.sprites.front(), node.placement, node.isHidden);
            else
                appendEntity(layer, node, stageEnd);
        }
    }
    std::ostringstream text;
    document.save(text, " ");
    return std::move(text).str();
}

} // namespace kipzo::bake
