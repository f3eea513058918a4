#pragma once

#include "engine/Color.hpp"

namespace kipzo {

/// The value at a share of the way between two others.
template <class Value>
constexpr Value blend(const Value& from, const Value& to, float share) {
    return from + (to - from) * share;
}

constexpr Color blend(const Color& from, const Color& to, float share) {
    return {blend(from.r, to.r, share), blend(from.g, to.g, share), blend(from.b, to.b, share),
            blend(from.a, to.a, share)};
}

} // namespace kipzo
