#pragma once

#include "level/MultySprites.hpp"

namespace kipzo {

/// Once the hero has passed it, at any height, the hero respawns above it.
class CheckPoint : public MultySprites {
public:
    CheckPoint(LevelMap& levelMap, const LevelNode& node)
        : MultySprites(levelMap, EntityKind::CheckPoint, node) {}

    void update(float dt, Millis time) override;

private:
    void activeCheckPoint();

    /// The side that the hero was first seen on: -1 or 1.
    std::optional<float> direction_;
};

} // namespace kipzo
