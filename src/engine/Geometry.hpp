#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kipzo {

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * (pi / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / pi);
}

/// A point or a direction. On the display y grows downward.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    /// The same direction at length 1; the zero vector stays zero.
    Vec2 normalized() const {
        const float size = length();
        return size > 0 ? Vec2{x / size, y / size} : Vec2{};
    }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// An axis-aligned box. Its edges belong to it.
struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Rect at(Vec2 topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }
    static constexpr Rect around(Vec2 center, Size size) {
        return at({center.x - size.width / 2, center.y - size.height / 2}, size);
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vec2 center() const { return {(left + right) / 2, (top + bottom) / 2}; }

    constexpr bool contains(Vec2 p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    constexpr bool intersects(const Rect& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    constexpr Rect moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Rect grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
    constexpr Rect united(const Rect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    /// Scales, then turns (clockwise on the display), then moves.
    static Transform of(Vec2 position, float degrees, float xScale, float yScale) {
        if (degrees == 0)
            return {xScale, 0, 0, yScale, position.x, position.y};
        const float sine = std::sin(toRadians(degrees));
        const float cosine = std::cos(toRadians(degrees));
        return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, position.x, position.y};
    }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The smallest box around the mapped box.
    Rect apply(const Rect& box) const {
        const float w = box.width();
        const float h = box.height();
        return Rect::around(apply(box.center()),
                            {std::abs(a * w) + std::abs(c * h), std::abs(b * w) + std::abs(d * h)});
    }

    /// A map that flattens the plane has no inverse; it yields one that sends every point to the origin.
    constexpr Transform inverse() const {
        const float det = a * d - b * c;
        if (det == 0)
            return {0, 0, 0, 0, 0, 0};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

} // namespace kipzo
