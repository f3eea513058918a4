#pragma once

#include "entities/enemies/TrapEnemy.hpp"

namespace kipzo {

/// Lies on the path and leaps straight up at the hero. It comes back only from a leap that met the hero.
class JumpStraightEnemy : public TrapEnemy {
public:
    JumpStraightEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void collisionWithPlayer(Player& hero, const Contact& contact) override;

private:
    Task spring() override;
    Task vanish();
};

} // namespace kipzo
