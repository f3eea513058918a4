#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// Shakes when the hero comes near, showing its state "attack" if it has one, and blows up.
class BombEnemy : public Enemy {
public:
    using Enemy::Enemy;

    void update(float dt, Millis time) override;
    void collision(const Contact&) override {}

private:
    Task explode();
};

} // namespace kipzo
