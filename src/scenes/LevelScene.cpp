/*
 * Runs a level from build to game over and links it to the pause, map, help and game over popups.
 * createMap clears the old map and starts a build that ends in onBuilt or failBuild; touch stays
 * blocked in between. map_ is set as soon as the build starts, currentMap only once it has
 * succeeded, so code that needs a playable map tests currentMap. Pausing holds the map, and
 * resuming or a respawn lets it go.
 */
#include "scenes/LevelScene.hpp"

#include "level/LevelExit.hpp"
#include "level/LifeBar.hpp"
#include "level/ParseXmlData.hpp"
#include "level/QuestSlot.hpp"
#include "popups/GameOverPopup.hpp"
#include "popups/HelpPopup.hpp"
#include "popups/IngamePausePopup.hpp"
#include "popups/MapIngamePopup.hpp"
#include "popups/SceneNames.hpp"
#include "progress/Alerts.hpp"
#include "scenes/ControlButtons.hpp"
#include "scenes/MapRender.hpp"
#include "toolkit/ActionButton.hpp"

namespace kipzo {

void LevelScene::create() {
    engine().physics.start();
    createPauseButton();
    loadGameData(false);
}

// Pending steps are cancelled first, since they could still act on the map that is removed next.
void LevelScene::willHide() {
    cancelDelayedSteps();
    removeMap();
    engine().physics.stop();
    // An exit leaves the iris closed and touch blocked for the next screen, which knows. No other way out
    // does.
    if (!game.iris.needRemoveMask())
        game.toolkit.setDisableTouch(false, "level left");
}

// Cancels the timers and transitions of the whole engine, not just the map's. Whatever must go on
// afterwards has to be started again.
void LevelScene::cancelDelayedSteps() {
    engine().timers.cancelAll();
    engine().transitions.cancelAll();
}

void LevelScene::loadGameData(bool) {
    const UserData& record = game.userData.getData();
    createMap(record.currentMap.key(), record.numLife, record.numCoin);
}

// The key is taken by value, so it outlives the old map even if it came from there. Lives and
// stars are read before createMap removes that map.
void LevelScene::gotoNextQuest(std::string mapKey) {
    levelExit::recordNextMap(*currentMap, mapKey);
    createMap(mapKey, currentMap->lifeBar->numLife(), currentMap->lifeBar->numCoin());
}

void LevelScene::createMap(const std::string& mapKey, std::optional<int> lives, int stars) {
    game.toolkit.setDisableTouch(true, "create map start");
    if (ingamePopup && ingamePopup->showState())
        closePausePopup({});
    // Has to come before removeMap, which takes the life bar away. Without lives, a current map
    // with 2 lives and 7 stars hands on both, and the stars passed in are ignored.
    if (!lives && currentMap && currentMap->lifeBar) {
        lives = currentMap->lifeBar->numLife();
        stars = currentMap->lifeBar->numCoin();
    }
    removeMap();

    const std::string file = levelFileOf(mapKey);
    LevelTree tree;
    try {
        tree = parseDataFromFile(engine().files, file);
    } catch (const Error& error) {
        // The old map is already gone, so there is no level to return to and failBuild leaves the
        // scene.
        return failBuild(file, error.what());
    }
    game.getLayer(1).setLoc({});
    map_ = game.getLayer(1).insert(newMap());
    // The callbacks hold copies of the file name, lives and stars, as they may run after this
    // method has returned.
    renderMapFromData(
        *map_, mapKey, std::move(tree), [=, this] { onBuilt(lives, stars); },
        [=, this](const std::string& fault) { failBuild(file, fault); });
}

void LevelScene::onBuilt(std::optional<int> lives, int stars) {
    LevelMap& map = *map_;
    currentMap = map;
    insert(map.createHud(lives, stars));
    for (const auto& [itemName, slot] : map.tableQuestItem)
        insert(*slot);
    // Connected before the hero is spawned, so that no game over can be missed.
    map.gameOver.connect(*this, [this] { gameOver(); });
    beforeSpawn(map);
    map.spawnPlayer();
    afterSpawn(map);
    // Touch comes back last, when the hero is in place and the scene's own steps are done.
    game.toolkit.setDisableTouch(false, "create map complete");
}

void LevelScene::showQuestSlots(LevelMap& map) {
    for (const auto& [itemName, slot] : map.tableQuestItem)
        slot->isVisible = true;
}

void LevelScene::failBuild(const std::string& file, const std::string& fault) {
    engine().print("MapRender: {}: {}", file, fault);
    showFailureAlert(engine().system, "Error", fmt::format("Cannot load {}: {}", file, fault), "Ok");
    game.toolkit.setDisableTouch(false, "create map failed");
    engine().scenes.gotoScene(sceneName::mainMenu);
}

// Works on map_, so it also clears a map whose build has not finished. The HUD was inserted into
// the scene and not into the map, so it is removed separately; before onBuilt there may be none.
void LevelScene::removeMap() {
    if (!map_)
        return;
    if (map_->groupHud)
        map_->groupHud->remove();
    map_->removeMap();
}

void LevelScene::createPauseButton() {
    btnOption = add<ActionButton>(
        game.toolkit, ActionButton::Params{.normal = game.textures.getSprite("pause_normal.png"),
                                           .active = game.textures.getSprite("pause_active.png")});
    align(*btnOption, {.top = 20, .right = game.screen.visible().right - 20});
    btnOption->performAction.connect(*this, [this] { pause(); });
}

void LevelScene::onPressBack(bool) {
    if (currentMap && currentMap->isRunning())
        pause();
}

void LevelScene::pause() {
    // A suspend, or a finger that was already on the button, comes even while touch is blocked. The popup
    // could never be closed then.
    const bool isBusy =
        game.toolkit.isTouchBlocked() || !game.toolkit.showPopup.empty() || game.iris.needRemoveMask();
    if (!currentMap || currentMap->isHeld() || isBusy)
        return;
    // Created at the first pause and then kept, so its signals are connected only once.
    if (!ingamePopup)
        createPausePopup();
    currentMap->setHeld(true);
    ingamePopup->show();
}

void LevelScene::createPausePopup() {
    IngamePausePopup& popup = add<IngamePausePopup>(game, true);
    ingamePopup = popup;
    // The scene changes only after the popup has finished hiding.
    popup.mainmenu.connect(
        *this, [this] { ingamePopup->hide([this] { engine().scenes.gotoScene(sceneName::mainMenu); }); });
    popup.showMap.connect(*this, [this] { showMapPopup(); });
    popup.showHelp.connect(*this, [this] { showHelp(); });
    popup.resume.connect(*this, [this] {
        if (currentMap)
            currentMap->setHeld(false);
    });
}

// Needs an existing popup. Transitions are cancelled first, so that one still opening does not
// work against the hiding.
void LevelScene::closePausePopup(Callback onHidden) {
    ingamePopup->cancelTransitions();
    ingamePopup->hide(std::move(onHidden));
}

void LevelScene::showMapPopup() {
    if (!mapPopup_) {
        mapPopup_ = add<MapIngamePopup>(game);
        // Its atlases are the largest of all, and a level has no other use for them.
        mapPopup_->onHide.connect(*this, [this] { mapPopup_->remove(); });
    }
    mapPopup_->show();
}

// The pause popup gives way to the help and returns when that closes. Nothing here lifts the hold,
// so the level stays still throughout.
Task LevelScene::showHelp() {
    auto& help = add<HelpPopup>(game);
    co_await until([&](Callback done) { ingamePopup->hide(done); });
    help.show();
    co_await help.onHide;
    ingamePopup->show();
}

void LevelScene::prepareRespawn(Callback onReady) {
    if (groupControlButtons)
        groupControlButtons->recoveryFullMana();
    if (!ingamePopup || !ingamePopup->showState()) {
        // onReady is put off even with no popup to close, so it never runs inside the caller's own
        // step.
        currentMap->after(1ms, std::move(onReady));
        return;
    }
    // The map may be removed while the popup hides; the reference is then empty and the respawn is
    // dropped. Otherwise the hold is lifted before onReady, so that the hero returns to a running
    // map.
    closePausePopup([map = currentMap, onReady] {
        if (!map)
            return;
        map->setHeld(false);
        onReady();
    });
}

void LevelScene::gameOver() {
    auto& popup = add<GameOverPopup>(game);
    popup.show();
    popup.mainmenu.connect(
        *this, [this, &popup] { popup.hide([this] { engine().scenes.gotoScene(sceneName::mainMenu); }); });
    popup.replay.connect(*this, [this, &popup] {
        popup.hide([this] {
            // Steps left over from the lost game are cancelled before the new build; afterwards
            // this would cancel the new map's steps as well.
            cancelDelayedSteps();
            loadGameData(true);
        });
    });
}

} // namespace kipzo
