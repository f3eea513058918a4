#pragma once

#include "level/BaseEntity.hpp"

namespace kipzo {

/// Hangs, drops, vanishes on a platform or far below, and comes back to drop again. It hurts the hero.
///
/// Level data: `timeCircle`, the milliseconds for which it stays away.
class FallingObject : public BaseEntity {
public:
    FallingObject(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;

private:
    Task respawn();

    Millis timeCircle_;
    float vy_ = 0;
};

} // namespace kipzo
