#pragma once

#include "engine/DisplayObject.hpp"

namespace kipzo {

/// A convex shape with a fill and an outline.
class Shape : public DisplayObject {
public:
    Color fill;
    Color strokeColor;
    float strokeWidth = 0;

protected:
    Shape(Engine& engine, Color color) : DisplayObject(engine), fill(color) {}

    /// The outline of a box whose corners are rounded by the radius.
    void paintBox(DrawList& list, const DrawState& state, const Rect& box, float radius) const;
};

class Rectangle : public Shape {
public:
    Rectangle(Engine& engine, Size initialSize, Color color = white)
        : Shape(engine, color), size(initialSize) {}

    Size size;
    float cornerRadius = 0;

    std::optional<Rect> localBounds() const override { return anchoredBox(size); }

protected:
    void paint(DrawList& list, const DrawState& state) const override {
        paintBox(list, state, anchoredBox(size), cornerRadius);
    }
};

class Circle : public Shape {
public:
    Circle(Engine& engine, float initialRadius, Color color = white)
        : Shape(engine, color), radius(initialRadius) {}

    float radius;

    std::optional<Rect> localBounds() const override { return anchoredBox({2 * radius, 2 * radius}); }

protected:
    void paint(DrawList& list, const DrawState& state) const override {
        paintBox(list, state, *localBounds(), radius);
    }
};

/// A line through points of its own coordinates, in its tint. It has no anchor.
class Line : public DisplayObject {
public:
    Line(Engine& engine, std::vector<Vec2> initialPoints, float width = 1, Color color = white);

    std::vector<Vec2> points;
    float strokeWidth;

    std::optional<Rect> localBounds() const override;

protected:
    void paint(DrawList& list, const DrawState& state) const override {
        list.addLine(points, strokeWidth, false, state);
    }
};

} // namespace kipzo
