#pragma once

#include "entities/platforms/MovingPlatform.hpp"

namespace kipzo {

/// Patrols left and right.
///
/// Level data: `moveRange` to each side, `velocity` (its sign is the first direction), `timeDelay`.
class PlatformX : public MovingPlatform {
public:
    PlatformX(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    std::pair<Vec2, Vec2> course() const override { return {{-moveRange_, 0}, {moveRange_, 0}}; }

private:
    float moveRange_;
};

} // namespace kipzo
