#pragma once

#include "entities/platforms/MovingPlatform.hpp"

namespace kipzo {

/// Patrols up and down, and may sway sideways on the way.
///
/// Level data: `moveRange` above and below, `velocity` (positive goes down first), `timeDelay`, `shakeRange`.
class PlatformY : public MovingPlatform {
public:
    PlatformY(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    std::pair<Vec2, Vec2> course() const override { return {{0, -moveRange_}, {0, moveRange_}}; }

private:
    float moveRange_;
    std::optional<float> shakeRange_;
};

} // namespace kipzo
