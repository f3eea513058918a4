/*
 * Translates the physics shapes of a level node into body parameters, and attaches bodies to
 * objects. bodyOf does the translation, with addPolygon flipping and, where needed, splitting each
 * polygon; addPhysicBody attaches the result. The box and circle helpers need no node and take
 * their size from the object or the caller.
 */
#include "level/Bodies.hpp"

#include "engine/DisplayObject.hpp"

#include <cctype>

namespace kipzo {

namespace {

BodyType bodyTypeOf(std::string name) {
    // The type is matched without regard to case. The letter is taken as unsigned char because
    // std::tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (name == "static")
        return BodyType::Static;
    if (name == "dynamic")
        return BodyType::Dynamic;
    if (name == "kinematic")
        return BodyType::Kinematic;
    throw Error("Unknown body type: " + name);
}

void addPolygon(std::vector<BodyElement>& elements, std::vector<Vec2> vertices, Vec2 flip) {
    if (vertices.empty())
        throw Error("A body's polygon is degenerate");
    for (Vec2& vertex : vertices)
        vertex = {vertex.x * flip.x, vertex.y * flip.y};
    if (vertices.size() <= BodyElement::maxVertices) {
        elements.push_back({.vertices = std::move(vertices)});
        return;
    }
    // Cuts along the line from the seventh vertex to the first, both of which belong to both
    // parts. Ten vertices, 0 to 9, become 0 to 6 and 6, 7, 8, 9, 0. With 13 the second part gets
    // eight, 6 to 12 and 0.
    const auto seventh = vertices.begin() + 6;
    elements.push_back({.vertices = {vertices.begin(), seventh + 1}});
    elements.push_back({.vertices = {seventh, vertices.end()}});
    elements.back().vertices.push_back(vertices.front());
}

} // namespace

BodyParams bodyOf(const LevelNode& node, CollisionFilter filter, bool withMirror) {
    if (node.physics.empty())
        throw Error("It has no physics shape");
    // A body has one type, so the first shape decides it and the type of later shapes is not read.
    BodyParams body{.type = bodyTypeOf(node.physics.front().bodyType), .filter = filter};
    const Vec2 flip{node.flipHorizontal ? -1.f : 1.f, node.flipVertical ? -1.f : 1.f};
    for (const PhysicsShape& shape : node.physics) {
        if (shape.shape == "Circle") {
            // A circle element carries only a radius, so neither the flips nor withMirror affect
            // it.
            body.elements.push_back(BodyElement::circle(shape.radius));
        } else if (shape.shape == "Polygon") {
            addPolygon(body.elements, shape.verticies, flip);
            // The mirror image is relative to the flipped polygon: on a node flipped horizontally,
            // the twin has the unflipped x.
            if (withMirror)
                addPolygon(body.elements, shape.verticies, {-flip.x, flip.y});
        } else {
            throw Error("unknow body shape: " + shape.shape);
        }
    }
    return body;
}

Body& addPhysicBody(DisplayObject& object, const LevelNode& node, CollisionFilter filter, bool withMirror) {
    return object.addBody(bodyOf(node, filter, withMirror));
}

Body& addBoxBody(DisplayObject& object, CollisionFilter filter, BodyType type) {
    // A flipped object has a negative scale, which would make the size negative.
    const Size size{object.width() * std::abs(object.xScale), object.height() * std::abs(object.yScale)};
    return object.addBody(
        {.type = type, .elements = {BodyElement::box(Rect::around({}, size))}, .filter = filter});
}

Body& addCircleBody(DisplayObject& object, float radius, CollisionFilter filter, BodyType type) {
    return object.addBody({.type = type, .elements = {BodyElement::circle(radius)}, .filter = filter});
}

} // namespace kipzo
