#pragma once

#include "entities/enemies/EnemyShot.hpp"

namespace kipzo {

/// A skeleton's thrown sword.
class SkeSwordFire : public EnemyShot {
public:
    /// `aim` gives the steepness; it flies the way that the x scale faces.
    SkeSwordFire(LevelMap& levelMap, Vec2 start, Vec2 aim, Vec2 scales);

    void collision(const Contact& contact) override;
};

} // namespace kipzo
