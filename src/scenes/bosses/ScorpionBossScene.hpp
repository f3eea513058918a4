#pragma once

#include "scenes/bosses/BossScene.hpp"

namespace kipzo {

class ScorpionBoss;
class ThunderStrike;

class ScorpionBossScene : public BossScene {
public:
    explicit ScorpionBossScene(Game& theGame)
        : BossScene(theGame, {.mapKey = "ScorpionBoss 1", .pauseAlpha = 0.5f, .buttonAlpha = 0.2f}) {}

    /// Does nothing during another strike, or once the scorpion is beaten.
    void attackBoss() override;

private:
    void wire(LevelMap& map) override;
    void afterSpawn(LevelMap& map) override;

    Ref<ScorpionBoss> boss_;
    Ref<ThunderStrike> strike_;
};

} // namespace kipzo
