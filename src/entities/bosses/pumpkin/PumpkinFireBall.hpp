#pragma once

#include "entities/enemies/EnemyShot.hpp"

namespace kipzo {

/// A bomb that leaves a patch of fire on the first platform that it falls on.
class PumpkinFireBall : public EnemyShot {
public:
    static constexpr float speed = 800 * mapScale;
    static constexpr float gravity = 600 * mapScale;

    PumpkinFireBall(LevelMap& levelMap, const Entity& thrower, float angle);

    void collision(const Contact& contact) override;
};

} // namespace kipzo
