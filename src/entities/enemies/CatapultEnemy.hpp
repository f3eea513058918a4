#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// Lobs a pumpkin the way it faces, for ever. Nothing harms it.
///
/// Level data: `timeAttack`, the seconds between throws.
class CatapultEnemy : public Enemy {
public:
    CatapultEnemy(LevelMap& levelMap, const LevelNode& node);

    void collision(const Contact&) override {}

private:
    Task checkFire();
};

} // namespace kipzo
