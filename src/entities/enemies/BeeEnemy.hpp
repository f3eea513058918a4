#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// Chases a hero who is near, ever faster, and vanishes on reaching it. It does no harm. Its art faces left.
///
/// Level data: `detectRange`, `velocity` (its top speed).
class BeeEnemy : public Enemy {
public:
    BeeEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;

private:
    Task vanish();

    float detectRange_;
    float maxVelocity_;
    /// Kept while it has lost the hero.
    float velocity_ = 0;
};

} // namespace kipzo
