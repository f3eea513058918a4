#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// A bubble spat in a straight line.
class BossFrogFire : public Entity {
public:
    /// `direction` may have any length.
    BossFrogFire(LevelMap& levelMap, Vec2 start, Vec2 direction);

    const Vec2 velocity;

    void update(float dt, Millis) override { translate(velocity * dt); }
};

} // namespace kipzo
