/*
 * Supplies the frog's arena values, and overrides the wiring to place the ledge and link the
 * minions.
 */
#pragma once

#include "scenes/bosses/BossScene.hpp"

namespace kipzo {

class GiantFrogBossScene : public BossScene {
public:
    explicit GiantFrogBossScene(Game& theGame)
        : BossScene(theGame, {.mapKey = "GiantFrogBoss 1", .pauseAlpha = 0.5f, .buttonAlpha = 0.6f}) {}

private:
    void wire(LevelMap& map) override;
};

} // namespace kipzo
