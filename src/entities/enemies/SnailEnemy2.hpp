#pragma once

#include "entities/enemies/SnailEnemy.hpp"

namespace kipzo {

/// A snail that keeps its shell, takes two hits and answers the first with its spikes for `timeAttack`.
class SnailEnemy2 : public SnailEnemy {
public:
    SnailEnemy2(LevelMap& levelMap, const LevelNode& node);

private:
    void onHit() override {}
    Task survive() override;
};

} // namespace kipzo
