#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// An armadillo that leaps out of the sand, hangs at the top and falls back. Nothing hurts it.
class ScorpionMinionEnemy2 : public Enemy {
public:
    ScorpionMinionEnemy2(LevelMap& levelMap, const LevelNode& node);

    /// `indexName` keeps its particles apart from its twin's.
    void enlist(std::string indexName);
    Task leapAt(float spot);

    void update(float dt, Millis time) override;
    void collision(const Contact&) override {}

private:
    Task hang();

    std::string indexName_;
    Ref<Group> particleSand_;
};

} // namespace kipzo
