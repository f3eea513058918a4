/*
 * Starts the dialog by distance instead of by contact, which is why the constructor passes no
 * collision filter. update watches the hero's x and calls giveQuest once; the accepted quest runs
 * leaveForArena, which records the destination, closes the level and changes the scene.
 */
#include "entities/quests/NpcBoss.hpp"

#include "level/LevelExit.hpp"
#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"
#include "popups/SceneNames.hpp"

namespace kipzo {

namespace {

/// In shares of the visible width.
constexpr float hailingDistance = 0.3f;
/// Too early in the game to ask for a rating.
constexpr std::string_view firstArena = "GiantFrogBoss 1";

} // namespace

NpcBoss::NpcBoss(LevelMap& levelMap, const LevelNode& node) : QuestGiver(levelMap, node, std::nullopt) {
    levelExit::checkDestination(dialogData.nextMap);
}

void NpcBoss::update(float, Millis) {
    // Only the horizontal distance counts: with a visible width of 1000, the hero is hailed at
    // less than 300 to either side.
    if (isDisabled || !map.player || std::abs(map.player->x - x) >= hailingDistance * game.screen.actualWidth)
        return;
    isDisabled = true;
    giveQuest();
}

Task NpcBoss::leaveForArena(std::string nextMap) {
    levelExit::recordNextMap(map, nextMap);
    levelExit::checkFlawlessVictory(map, nextMap);
    if (game.userData.getIsCompleted())
        levelExit::holdWorldAtlases(map);
    co_await closeLevel(nextMap != firstArena);
    // A player who has completed the game returns to the level selection instead of entering the
    // arena.
    levelExit::leaveForScene(map,
                             game.userData.getIsCompleted() ? sceneName::selectLevel : sceneOfMap(nextMap));
}

} // namespace kipzo
