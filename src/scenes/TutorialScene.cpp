/*
 * Adjusts the level scene at set points of its course: stars before loading, health and portals
 * after the spawn.
 */
#include "scenes/TutorialScene.hpp"

#include "entities/markers/MiniPortal.hpp"
#include "entities/markers/Portal.hpp"
#include "level/LevelExit.hpp"
#include "level/LifeBar.hpp"

namespace kipzo {

void TutorialScene::create() {
    LevelScene::create();
    game.progress.achievements.checkAchievement(Achievement::WELCOME);
}

void TutorialScene::onPressBack(bool isSuspend) {
    if (isSuspend)
        LevelScene::onPressBack(isSuspend);
    else
        pause();
}

void TutorialScene::loadGameData(bool isReplay) {
    // Must precede the base call, so that loading already finds the fifty.
    game.userData.getData().numCoin = 50;
    LevelScene::loadGameData(isReplay);
}

void TutorialScene::afterSpawn(LevelMap& map) {
    map.lifeBar->changeLife(-30);
    checkCurrentTutorial(map);
}

void TutorialScene::checkCurrentTutorial(LevelMap& map) {
    Portal* exit = Portal::of(map);
    // Checked before the portals are linked; a map without an exit is reported as having no
    // destination.
    levelExit::checkDestination(exit ? exit->nextMap : std::nullopt);
    auto& miniPortal = map.require<MiniPortal>("movePortal");
    miniPortal.active();
    // The exit stays inactive here until the mini portal signals a passage.
    miniPortal.passMiniPortal.connect(*exit, [exit] { exit->active(); });
}

} // namespace kipzo
