/*
 * Moves the hero within the level behind a closed iris. The destination is looked up by name once
 * the level is built, and an unknown name throws there instead of when the hero enters.
 */
#include "entities/markers/MiniPortal.hpp"

#include "level/LevelExit.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

MiniPortal::MiniPortal(LevelMap& levelMap, const LevelNode& node)
    : Gate(levelMap, EntityKind::MiniPortal, node),
      checkpointName_(node.extraDatas.requireText("checkpointName")) {
    if (!node.extraDatas.has("noActive"))
        open();
}

void MiniPortal::onLevelBuilt() {
    const Entity* target = LevelMap::findIn(map.tableMiniSpawnPoints, checkpointName_);
    if (!target)
        throw Error(
            fmt::format("A mini portal leads to \"{}\", which is no mini spawn point", checkpointName_));
    destination_ = target->position();
}

void MiniPortal::onEntered(Player& hero) {
    teleport(hero);
}

Task MiniPortal::teleport(Ref<Player> hero) {
    // Set before the first wait, so a respawn during the animation already uses the destination.
    map.spawnPoint.position = destination_;
    co_await swallow(*hero);
    co_await game.iris.close(levelExit::irisPoint(map), Iris::onMiniPortal);

    map.pauseGame();
    // The hero is checked again because the waits above leave time for it to disappear.
    if (hero)
        hero->arriveAt(destination_);
    co_await game.iris.open(levelExit::irisPoint(map));
    passMiniPortal.emit();
    map.resumeGame();
}

} // namespace kipzo
