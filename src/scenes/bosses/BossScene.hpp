#pragma once

#include "scenes/LevelScene.hpp"

namespace kipzo {

/// The scene of one boss fight: always the same arena, with both hold buttons and no skill buttons.
class BossScene : public LevelScene {
public:
    struct Arena {
        std::string_view mapKey;
        float pauseAlpha;
        /// Of a hold button that is not pressed.
        float buttonAlpha;
    };

protected:
    BossScene(Game& theGame, Arena arena) : LevelScene(theGame), arena_(arena) {}

    /// Hands the arena's named objects to the boss. One that is missing fails the build.
    virtual void wire(LevelMap&) {}

private:
    void create() override;
    void loadGameData(bool isReplay) override;
    std::unique_ptr<LevelMap> newMap() override;
    void beforeSpawn(LevelMap& map) override;

    Arena arena_;
};

} // namespace kipzo
