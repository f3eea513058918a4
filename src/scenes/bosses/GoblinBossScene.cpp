/*
 * Runs the goblin fight on a protected save record of its own. `loadGameData` reads the record,
 * resets it after tampering or for a replay, and builds the arena; `gotoNextQuest` writes a new
 * record and builds the level it names. `beforeSpawn` gives both pads the same cannon and must
 * have run before `reloadCannon`.
 */
#include "scenes/bosses/GoblinBossScene.hpp"

#include "entities/bosses/goblin/CannonPads.hpp"
#include "entities/bosses/goblin/GoblinCannonBossFightingObject.hpp"
#include "level/BossLevelMap.hpp"
#include "level/LifeBar.hpp"
#include "progress/Alerts.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

constexpr std::string_view atlas = "goblinBossTexture0";

// Empty for a missing key, a negative number, a fraction or anything not a number, so that the
// caller picks the fallback. A count too large for an int is capped, not wrapped: 3000000000
// becomes 2147483647.
std::optional<int> countIn(const Json& record, std::string_view key) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_number_unsigned())
        return std::nullopt;
    return static_cast<int>(
        std::min<std::uint64_t>(found->get<std::uint64_t>(), std::numeric_limits<int>::max()));
}

} // namespace

void GoblinBossScene::create() {
    // Loaded before the base creates anything and unloaded after the base has hidden, so the
    // textures are there throughout both.
    game.textures.loadAtlas(atlas);
    LevelScene::create();
}

void GoblinBossScene::willHide() {
    LevelScene::willHide();
    game.textures.unloadAtlas(atlas);
}

void GoblinBossScene::loadGameData(bool isReplay) {
    auto [record, isTampered] = game.toolkit.saves.loadProtectedData(saveFile);
    // Lives are always given, so that a replay never carries over the HUD of the fight just lost.
    int lives = countIn(record, "numLife").value_or(UserData::livesAfterGameOver);
    // Tampering is tested before the replay, so a tampered record loses its `currentMap` as well,
    // while a replay keeps it. Neither reset stores `numLife`, so a later plain load falls back to
    // `livesAfterGameOver` too.
    if (isTampered) {
        showTamperAlert(engine().system);
        record = {{"currentMap", "Quest1_accept.block"}, {"numCoin", 0}};
        save(record);
        lives = UserData::livesAfterGameOver;
    } else if (isReplay) {
        const Json remembered =
            record.contains("currentMap") ? record["currentMap"] : "Quest1_accept_new.block";
        record = {{"currentMap", remembered}, {"numCoin", 0}};
        save(record);
        lives = UserData::livesAfterGameOver;
    }
    numCoin_ = countIn(record, "numCoin").value_or(0);
    build("BossGoblin", lives, numCoin_);
}

void GoblinBossScene::gotoNextQuest(std::string fileName) {
    const LifeBar& hud = *currentMap->lifeBar;
    save({{"currentMap", fileName}, {"numLife", hud.numLife()}, {"numCoin", numCoin_}});
    // "Quest2.block" gives the map key "Quest2"; a name without the extension is kept whole. The
    // HUD is read before `build` creates the next map.
    build(fileName.substr(0, fileName.rfind(".block")), hud.numLife(), hud.numCoin());
}

void GoblinBossScene::save(const Json& record) {
    game.toolkit.saves.saveData(record, std::string(saveFile), Protection::Protected);
}

void GoblinBossScene::build(const std::string& mapKey, std::optional<int> lives, int stars) {
    createMap(mapKey, lives, stars);
    game.toolkit.setDisableTouch(false, "the goblin's arena builds unguarded");
}

std::unique_ptr<LevelMap> GoblinBossScene::newMap() {
    return std::make_unique<BossLevelMap>(game, *this);
}

void GoblinBossScene::beforeSpawn(LevelMap& map) {
    cannon_ = map.require<GoblinCannonBossFightingObject>("goblinCannon");
    map.require<CannonPad>("cannonControl").goblinCannon = cannon_;
    map.require<CannonPad>("cannonFire").goblinCannon = cannon_;
}

void GoblinBossScene::onPressBack(bool isSuspend) {
    if (isSuspend)
        LevelScene::onPressBack(isSuspend);
}

void GoblinBossScene::reloadCannon() {
    cannon_->reload();
}

} // namespace kipzo
