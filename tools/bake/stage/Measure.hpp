#pragma once

#include "bake/Source.hpp"

namespace kipzo::bake {

/// A stretch of one axis. A single coordinate has no length.
struct Span {
    float middle = 0;
    std::optional<float> length;

    float start() const { return middle - length.value_or(0) / 2; }
    float end() const { return middle + length.value_or(0) / 2; }
};

/// Reads coordinates that may depend on the size of a prefab: sums such as "-w/2+20" or "2*h".
struct Measure {
    Size size;

    float value(std::string_view text, const Line& line) const;
    /// "A" or "A..B".
    Span span(Line& line) const;
    /// Two values.
    Vec2 point(Line& line) const;
};

} // namespace kipzo::bake
