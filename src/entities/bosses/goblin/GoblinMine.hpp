#pragma once

#include "level/MultySprites.hpp"

namespace kipzo {

/// Arms itself, and then explodes at a touch of the hero or of a blast, or when its time is up.
class GoblinMine : public MultySprites {
public:
    GoblinMine(LevelMap& levelMap, Vec2 place, Vec2 size);

    void collision(const Contact& contact) override;

private:
    Task tick();
    void explode();
};

} // namespace kipzo
