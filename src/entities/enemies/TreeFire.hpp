#pragma once

#include "entities/enemies/EnemyShot.hpp"

namespace kipzo {

/// A coconut. It flies level for a second, the way that the x scale faces and through any platform.
class TreeFire : public EnemyShot {
public:
    TreeFire(LevelMap& levelMap, Vec2 start, Vec2 scales, float headRotation);

    void collision(const Contact& contact) override;
};

} // namespace kipzo
