#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// Burning ground, which dies down after a few seconds. The tips of its flames are harmless.
class PumpkinFireLand : public Entity {
public:
    PumpkinFireLand(LevelMap& levelMap, Vec2 place, Vec2 size);
};

} // namespace kipzo
