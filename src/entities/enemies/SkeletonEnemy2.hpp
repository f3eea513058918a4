#pragma once

#include "entities/enemies/HorizontalEnemy.hpp"

namespace kipzo {

/// The skull that runs about where a skeleton has fallen apart.
class SkeletonEnemy2 : public HorizontalEnemy {
public:
    SkeletonEnemy2(LevelMap& levelMap, Vec2 home, Vec2 scales);
};

} // namespace kipzo
