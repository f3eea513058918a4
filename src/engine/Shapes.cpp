/*
 * Turns boxes into lists of points that are filled as polygons and stroked as closed lines, and
 * measures free lines. A circle takes the same path as a rounded rectangle, its radius being half
 * the side of its box.
 */
#include "engine/Shapes.hpp"

namespace kipzo {

namespace {

std::vector<Vec2> outlineOf(const Rect& box, float radius) {
    constexpr int stepsPerCorner = 16;
    // A radius above half the shorter side is cut to that half: a 40 by 20 box with radius 30 gets
    // 10, so the corner centres cannot cross.
    radius = std::min({radius, box.width() / 2, box.height() / 2});
    const std::array<Vec2, 4> centers{{{box.left + radius, box.top + radius},
                                       {box.right - radius, box.top + radius},
                                       {box.right - radius, box.bottom - radius},
                                       {box.left + radius, box.bottom - radius}}};
    if (radius <= 0)
        return {centers.begin(), centers.end()};

    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Where two arcs meet, as on a circle, they must not both give the point.
        const bool meetsNext = (centers[corner] - centers[(corner + 1) % 4]).length() < 0.01f;
        for (int step = 0; step < stepsPerCorner + (meetsNext ? 0 : 1); ++step) {
            // Starts at the leftmost point and turns a quarter per corner, in the order of the
            // centres. A full circle gives 4 * 16 = 64 points.
            const float angle = pi + (corner + static_cast<float>(step) / stepsPerCorner) * pi / 2;
            outline.push_back(centers[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return outline;
}

} // namespace

void Shape::paintBox(DrawList& list, const DrawState& state, const Rect& box, float radius) const {
    const auto outline = outlineOf(box, radius);
    list.addPolygon(outline, state.tinted(fill));
    if (strokeWidth > 0)
        list.addLine(outline, strokeWidth, true, state.tinted(strokeColor));
}

Line::Line(Engine& engine, std::vector<Vec2> initialPoints, float width, Color color)
    : DisplayObject(engine), points(std::move(initialPoints)), strokeWidth(width) {
    tint = color;
}

std::optional<Rect> Line::localBounds() const {
    std::optional<Rect> bounds;
    for (const Vec2 point : points) {
        const Rect box = Rect::around(point, {strokeWidth, strokeWidth});
        bounds = bounds ? bounds->united(box) : box;
    }
    return bounds;
}

} // namespace kipzo
