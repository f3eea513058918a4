#pragma once

#include "entities/enemies/EnemyShot.hpp"

namespace kipzo {

/// A catapult's pumpkin. It rises through platforms, and bursts on the hero or on the first that it falls on.
class CatapultEnemyFire : public EnemyShot {
public:
    CatapultEnemyFire(LevelMap& levelMap, Vec2 start, float angle, Vec2 scales);

    void collision(const Contact& contact) override;
};

} // namespace kipzo
