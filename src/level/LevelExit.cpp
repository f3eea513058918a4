/*
 * Takes the player out of a level in separate steps that callers put together: check the
 * destination, settle the record, close the iris, move on. The HUD holds the current lives and
 * stars, so they are copied into the user data before it is saved. route() picks the way out and
 * comes last, because the map is gone afterwards.
 */
#include "level/LevelExit.hpp"

#include "level/LifeBar.hpp"
#include "level/hero/Player.hpp"
#include "popups/RateReminderPopup.hpp"
#include "popups/SceneNames.hpp"

namespace kipzo::levelExit {

void checkDestination(const std::optional<std::string>& nextMap) {
    if (!nextMap)
        throw Error("An exit has no next map");
    const MapRecord stage = MapRecord::fromKey(*nextMap);
    // completeGameArea passes by its name alone, even when exists() is false.
    if (!stage.exists() && stage.name != completeGameArea)
        throw Error(fmt::format("An exit leads to \"{}\", which is not a stage", *nextMap));
}

void checkFlawlessVictory(LevelMap& map, std::string_view nextMap) {
    // Only the destination is passed in, so a safe stage is recognised by the one that follows it.
    constexpr std::string_view afterSafeStages[] = {"Valley 1", "Garden 1", "Forest 1", "Desert 1"};
    if (map.player && !map.player->isLosingHealth && std::ranges::count(afterSafeStages, nextMap) == 0)
        map.game.progress.achievements.checkAchievement(Achievement::FLAWLESS_VICTORY);
}

void carryProgress(LevelMap& map) {
    UserData& record = map.game.userData.getData();
    record.numLife = map.lifeBar->numLife();
    record.numCoin = map.lifeBar->numCoin();
}

void recordNextMap(LevelMap& map, std::string_view nextMap) {
    carryProgress(map);
    map.game.userData.setCurrentMap(nextMap);
    map.game.userData.saveData();
}

Task remindToRate(LevelMap& map) {
    auto& reminder = map.addOverlay(std::make_unique<RateReminderPopup>(map.game));
    reminder.show();
    co_await reminder.onHide;
}

Vec2 irisPoint(const LevelMap& map) {
    return map.player ? map.player->localToContent() : map.game.screen.center();
}

void holdWorldAtlases(LevelMap& map) {
    map.worldAtlases = map.game.worldAtlases.hold();
}

Task closeLevel(LevelMap& map, bool allowsAdvert) {
    co_await map.game.iris.close(irisPoint(map));
    // The advert waits until the iris has shut, and the task ends once showAds() has called done.
    if (allowsAdvert)
        co_await until([&](Callback done) { map.game.progress.ads.showAds(map, done); });
}

void leaveForScene(LevelMap& map, std::string_view scene) {
    carryProgress(map);
    map.game.userData.saveData();
    map.pauseGame();
    map.engine().scenes.gotoScene(scene);
}

bool endsReplay(LevelMap& map, std::string_view nextMap) {
    const UserData& record = map.game.userData.getData();
    return record.isCompleted && MapRecord::fromKey(nextMap).name != record.currentMap.name;
}

void route(LevelMap& map, std::string nextMap) {
    const std::string_view scene = sceneOfMap(nextMap);
    // Asked before setCurrentMap(), since it compares the next map with the record's current one.
    if (endsReplay(map, nextMap))
        return leaveForScene(map, sceneName::selectLevel);
    // The host saves the lives and stars itself, so nothing is carried here.
    if (scene == sceneName::ingame && map.engine().scenes.currentName() == sceneName::ingame)
        return map.host.gotoNextQuest(std::move(nextMap));
    // The tutorial is not written into the record, whose current map stays as it was.
    if (scene != sceneName::tutorial)
        map.game.userData.setCurrentMap(nextMap);
    leaveForScene(map, scene);
}

} // namespace kipzo::levelExit
