#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// Flies down and up around its home, through any platform, pausing at each end. A spear does not save it.
///
/// Level data: `moveRange`, `velocity`, `moveX` (the amplitude of a sideways weave), and in seconds
/// `timeAction` and `timeDelay`.
class VerticalEnemy : public Enemy {
public:
    VerticalEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void onAttacked(Entity& attacker) override;
    void collisionWithPlatform() override {}

private:
    Task action();

    float moveRange_;
    float moveX_;
    Millis timeAction_;
    /// Radians a second.
    float wFly_ = 0;
    float deltaTimeFly_ = 0;
    bool isAction_ = false;
};

} // namespace kipzo
