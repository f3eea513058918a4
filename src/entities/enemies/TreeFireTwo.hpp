#pragma once

#include "entities/enemies/EnemyShot.hpp"

namespace kipzo {

/// One seed of a fan. The hero or any platform stops it, also from below.
class TreeFireTwo : public EnemyShot {
public:
    /// The angle counts upward from the right.
    TreeFireTwo(LevelMap& levelMap, Vec2 start, float angle, Vec2 scales);

    void collision(const Contact& contact) override;
};

} // namespace kipzo
