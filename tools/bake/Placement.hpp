#pragma once

#include "engine/Geometry.hpp"

namespace kipzo::bake {

class Line;

/// World units to one unit of a level file. The game enlarges pictures in a level by its inverse.
inline constexpr float mapScale = 0.7f;

/// Where something is put: scaled (a negative scale flips), then turned clockwise, then moved.
struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Transform transform() const { return Transform::of(position, rotation, scale.x, scale.y); }

    /// Takes one of "at X Y", "scale S", "scale X,Y", "rotate A", "flip" and "flipY", if it comes next.
    bool readOption(Line& line);

    /// `inner` within `outer`. Scales multiply along the inner axes, so nothing shears.
    friend Placement operator*(const Placement& outer, const Placement& inner);
};

/// To four decimals, which keeps baked files short.
double rounded(float value);

} // namespace kipzo::bake
