/*
 * Collects a quest item and, once the map's quest becomes complete, opens the way out. The touch
 * pays mana at once and hands over to deliver() a moment later. With a portal on the map,
 * deliver() only activates it; otherwise leaveLevel() records the next map, closes the iris and
 * changes the scene.
 */
#include "entities/pickups/QuestItem.hpp"

#include "entities/markers/Portal.hpp"
#include "level/LevelExit.hpp"
#include "level/LevelMap.hpp"
#include "popups/SceneNames.hpp"
#include "progress/Areas.hpp"

namespace kipzo {

namespace {

constexpr int manaForAnItem = 3;

/// The map's own task, since the item may be gone from its slot long before the end.
Task leaveLevel(LevelMap& map, std::string nextMap) {
    UserDataUtility& userData = map.game.userData;
    // Read before setCompleted() below, so that the choices further down still know whether this
    // is a replay.
    const bool wasCompleted = userData.getIsCompleted();
    const bool completesGame = !wasCompleted && MapRecord::fromKey(nextMap).name == completeGameArea;
    if (completesGame)
        userData.setCompleted();
    levelExit::recordNextMap(map, nextMap);

    co_await map.wait(1000ms);
    map.pauseGame();
    if (map.game.rateReminder.checkShowRate())
        co_await levelExit::remindToRate(map);
    if (wasCompleted && !completesGame)
        levelExit::holdWorldAtlases(map);
    co_await map.game.iris.close(levelExit::irisPoint(map), Iris::onQuestItem);

    // Finishing the game leads to the outro, a replay to the level selection, and any other first
    // run straight on to the next level.
    if (completesGame)
        levelExit::leaveForScene(map, sceneName::outro);
    else
        levelExit::leaveForScene(map, wasCompleted ? sceneName::selectLevel : sceneName::ingame);
}

} // namespace

QuestItem::QuestItem(LevelMap& levelMap, const LevelNode& node)
    : BasicItem(levelMap, node, EntityKind::QuestItem), nextMap_(node.extraDatas.text("nextMap")) {
    name = node.extraDatas.requireText("name");
    setBodyActive(isVisible);
}

void QuestItem::onLevelBuilt() {
    // A portal's destination takes precedence, so the item's own nextMap matters only on a map
    // without a portal. This check covers the dereference of nextMap_ in deliver().
    const Portal* portal = Portal::of(map);
    levelExit::checkDestination(portal ? portal->nextMap : nextMap_);
}

void QuestItem::collisionWithPlayer(Player&) {
    game.effects.particles.stopEffect(EffectKind::ITEM_EFFECT_NAME);
    playSfx();
    game.userData.getMana(manaForAnItem);
    sparkle(2.5f);
    after(1ms, [this] { deliver(); });
}

// Completeness is read before the item is handed in: only the item that turns an incomplete quest
// into a complete one gets past the test.
void QuestItem::deliver() {
    // An item beyond the number asked for must not start the exit a second time.
    const bool wasComplete = map.isQuestComplete();
    if (!map.onGetQuestItem(*this) || wasComplete)
        return;
    if (map.portal)
        Portal::of(map)->active();
    else
        leaveLevel(map, *nextMap_);
}

} // namespace kipzo
