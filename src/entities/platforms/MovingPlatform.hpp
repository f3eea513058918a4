#pragma once

#include "entities/platforms/Platform.hpp"

namespace kipzo {

/// What the platforms that travel in straight legs share: an update on every frame, a special bounce, and a
/// rest of `timeDelay` seconds between two legs.
class MovingPlatform : public Platform {
public:
    const Millis timeDelay;

    /// The two ends of its way, as offsets from home.
    virtual std::pair<Vec2, Vec2> course() const = 0;

protected:
    MovingPlatform(LevelMap& levelMap, const LevelNode& node, Millis defaultDelay);

    /// Whether an offset from home has reached the range, on the side that the speed leads to.
    static bool hasReached(float offset, float speed, float range) {
        return (speed > 0 && offset >= range) || (speed < 0 && offset <= -range);
    }

    float vx = 0;
    float vy = 0;
};

} // namespace kipzo
