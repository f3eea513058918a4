/*
 * Supplies the pumpkin's arena values, with a fully opaque pause button, and needs no wiring.
 */
#pragma once

#include "scenes/bosses/BossScene.hpp"

namespace kipzo {

class PumpkinBossScene : public BossScene {
public:
    explicit PumpkinBossScene(Game& theGame)
        : BossScene(theGame, {.mapKey = "BossPumpkin 1", .pauseAlpha = 1, .buttonAlpha = 0.6f}) {}
};

} // namespace kipzo
