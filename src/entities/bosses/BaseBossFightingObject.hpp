#pragma once

#include "level/MultySprites.hpp"

namespace kipzo {

/// A prop of a boss fight. With a body, it learns of the hero's touch unless it is disabled.
class BaseBossFightingObject : public MultySprites {
public:
    enum class Shapes { Used, Ignored };

    BaseBossFightingObject(LevelMap& levelMap, const LevelNode& node, Shapes shapes = Shapes::Used);

    void collision(const Contact& contact) override;

protected:
    virtual void collisionWithPlayer(Player&) {}
};

} // namespace kipzo
