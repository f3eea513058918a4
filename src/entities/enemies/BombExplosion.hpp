#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// A blast that hurts the hero within its radius for a moment, then removes itself. It shows nothing.
class BombExplosion : public Entity {
public:
    BombExplosion(LevelMap& levelMap, Vec2 center, float radius);
};

} // namespace kipzo
