#pragma once

#include "entities/enemies/EnemyShot.hpp"

namespace kipzo {

/// The hero's cannon ball, which explodes on the first platform that it falls on.
class CannonBallBossFightingObject : public EnemyShot {
public:
    CannonBallBossFightingObject(LevelMap& levelMap, Vec2 muzzle, float angle, Vec2 size);

    void collision(const Contact& contact) override;

private:
    void explode();
};

} // namespace kipzo
