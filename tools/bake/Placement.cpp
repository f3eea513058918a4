/*
 * Reads placement options word by word and combines nested placements into one.
 */
#include "bake/Placement.hpp"

#include "bake/Source.hpp"

namespace kipzo::bake {

bool Placement::readOption(Line& line) {
    if (line.accept("at")) {
        position = line.point();
    } else if (line.accept("scale")) {
        // Factors multiply into the current scale, so "flip" and then "scale 2" gives -2,2, while
        // "at" and "rotate" replace what was there.
        const Vec2 factor = line.pair("the scale");
        scale = {scale.x * factor.x, scale.y * factor.y};
    } else if (line.accept("rotate")) {
        rotation = line.number("the angle");
    } else if (line.accept("flip")) {
        scale.x = -scale.x;
    } else if (line.accept("flipY")) {
        scale.y = -scale.y;
    } else {
        return false;
    }
    return true;
}

Placement operator*(const Placement& outer, const Placement& inner) {
    // One negative axis mirrors, which reverses the sense of a turn: a mirrored outer at 10
    // degrees with an inner at 30 gives 10 - 30 = -20.
    const bool isMirrored = outer.scale.x * outer.scale.y < 0;
    return {.position = outer.transform().apply(inner.position),
            .rotation = outer.rotation + (isMirrored ? -inner.rotation : inner.rotation),
            .scale = {outer.scale.x * inner.scale.x, outer.scale.y * inner.scale.y}};
}

double rounded(float value) {
    constexpr double steps = 10000;
    // Adding zero turns -0 into 0.
    return std::round(value * steps) / steps + 0.0;
}

} // namespace kipzo::bake
