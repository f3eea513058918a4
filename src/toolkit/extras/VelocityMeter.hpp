#pragma once

#include "engine/Geometry.hpp"
#include "engine/Time.hpp"

#include <optional>

namespace kipzo {

/// The speed of a finger between two frames, in units per millisecond.
class VelocityMeter {
public:
    /// Nothing for the first sample.
    std::optional<Vec2> sample(Millis time, Vec2 position) {
        const Millis elapsed = time > time_ ? time - time_ : Millis{1};
        const std::optional<Vec2> before = position_;
        time_ = time;
        position_ = position;
        if (!before)
            return std::nullopt;
        return (position - *before) * static_cast<float>(1 / elapsed.count());
    }

private:
    Millis time_{};
    std::optional<Vec2> position_;
};

} // namespace kipzo
