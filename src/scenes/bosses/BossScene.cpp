/*
 * Builds a boss fight from the arena values its subclass passes in. `loadGameData` creates the map
 * with the recorded lives and coins, and `beforeSpawn` then wires the boss and readies the hold
 * buttons.
 */
#include "scenes/bosses/BossScene.hpp"

#include "level/BossLevelMap.hpp"
#include "popups/AreaAtlases.hpp"
#include "scenes/ControlButtons.hpp"
#include "toolkit/ActionButton.hpp"

namespace kipzo {

void BossScene::create() {
    LevelScene::create();
    btnOption->alpha = arena_.pauseAlpha;
}

// The replay flag is ignored: a retry starts from the same record.
void BossScene::loadGameData(bool) {
    const UserData& record = game.userData.getData();
    createMap(std::string(arena_.mapKey), record.numLife, record.numCoin);
}

std::unique_ptr<LevelMap> BossScene::newMap() {
    return std::make_unique<BossLevelMap>(game, *this);
}

void BossScene::beforeSpawn(LevelMap& map) {
    if (map.tableItems.empty())
        throw Error("There is no reward");
    wire(map);
    if (!groupControlButtons)
        groupControlButtons = add<ControlButtons>(game, currentMap, arena_.buttonAlpha);
    // The buttons are created once and reused, so they are raised again for each later map.
    groupControlButtons->toFront();
    groupControlButtons->showButtons(true, true);
    // A game over cancels the bar's refill, which would otherwise never start again.
    groupControlButtons->recoveryFullMana();
}

} // namespace kipzo
