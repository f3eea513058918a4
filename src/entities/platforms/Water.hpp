#pragma once

#include "level/MultySprites.hpp"

namespace kipzo {

/// A surface that the hero drowns in, by its own contact rule.
class Water : public MultySprites {
public:
    Water(LevelMap& levelMap, const LevelNode& node);
};

} // namespace kipzo
