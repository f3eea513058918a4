#pragma once

#include "entities/platforms/Platform.hpp"

namespace kipzo {

/// Circles around the place of its node.
///
/// Level data: `timeCircle` (seconds a turn), `radius` (world units), `startRotation`, `negative`, and
/// `sleep`, to wait for a switch.
class MoveCirclePlatform : public Platform {
public:
    MoveCirclePlatform(LevelMap& levelMap, const LevelNode& node);

    const float radius;

    void active();
    void update(float dt, Millis time) override;

private:
    void place();

    float angle_;
    float wFly_;
};

} // namespace kipzo
