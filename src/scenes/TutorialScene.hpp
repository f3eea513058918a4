#pragma once

#include "scenes/LevelScene.hpp"

namespace kipzo {

/// Runs the tutorial: no controls, fifty stars, a little health missing for the potion to restore, and an
/// exit that opens only once the hero has been through the mini portal.
class TutorialScene : public LevelScene {
public:
    using LevelScene::LevelScene;

    void onPressBack(bool isSuspend) override;

protected:
    void create() override;
    void loadGameData(bool isReplay) override;
    void beforeSpawn(LevelMap& map) override { showQuestSlots(map); }
    void afterSpawn(LevelMap& map) override;

private:
    void checkCurrentTutorial(LevelMap& map);
};

} // namespace kipzo
