#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// A tree that throws a fan of six seeds at a hero above it. A spear does not save it.
class SpsTreeEnemy : public Enemy {
public:
    using Enemy::Enemy;

    void update(float dt, Millis time) override;
    void onAttacked(Entity& attacker) override;

private:
    Task attack();
};

} // namespace kipzo
