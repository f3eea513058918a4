#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// A tree that turns to the hero and spits bursts of coconuts straight ahead from its part "head". A spear
/// does not save it.
///
/// Level data: `detectRange`; `level`, the shots of a burst, which also picks the skin "skill1", "skill2"...
class StandFireEnemy : public Enemy {
public:
    StandFireEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void onAttacked(Entity& attacker) override;

private:
    Task attack();
    void fire();

    Ref<Widget> head_;
    float detectRange_;
    int level_;
    /// Shots of the present burst.
    int numFire_ = 0;
    /// Resting after a burst, it does not even turn.
    bool isAttacking_ = false;
};

} // namespace kipzo
