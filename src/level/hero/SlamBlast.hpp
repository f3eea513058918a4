#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// The shock wave of the hero's foot slam: for a moment it attacks every enemy within its reach.
class SlamBlast : public Entity {
public:
    SlamBlast(LevelMap& levelMap, Vec2 heroPosition);

    bool isSlamming() const override { return true; }
};

} // namespace kipzo
