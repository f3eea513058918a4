/*
 * Plays boss arenas through deaths, lost games, pauses and damaged input. The shared helpers lose
 * a whole game and count what the engine holds, so that two rounds can be compared for leftovers.
 * The goblin scene has further tests because it keeps its progress in a save file of its own,
 * which they write, alter and read back between visits to the scene.
 */
#include "entities/bosses/Boss.hpp"
#include "playtest/pilot/Screens.hpp"
#include "scenes/ControlButtons.hpp"
#include "scenes/bosses/GoblinBossScene.hpp"
#include "support/BossArena.hpp"
#include "toolkit/Popup.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {
namespace {

// Counts of what a torn down arena could leave behind; the defaulted comparison makes any single
// difference fail the test.
struct Census {
    std::size_t entities;
    std::size_t bodies;
    std::size_t timers;
    std::size_t transitions;
    std::size_t listeners;

    bool operator==(const Census&) const = default;
};

/// Taken when the arena has just been built.
Census censusOf(BossArena& arena) {
    // The first wait passes through the moment without a map, so the second ends at a newly built
    // one. Without it, a map already standing would end the second wait at once and the counts
    // would depend on how far it had played.
    arena.runUntil([&] { return !arena.map(); }, 1min);
    arena.runUntil([&] { return arena.map(); }, 1min);
    const Engine& engine = arena.engine;
    return {arena.all<Entity>().size(), engine.physics.bodyCount(), engine.timers.count(),
            engine.transitions.count(), engine.listenerCount()};
}

/// Kills the hero until the game is over, and asks for a replay.
void loseAndReplay(BossArena& arena) {
    // This reference turns empty when that very map is destroyed, so a successor already in place
    // cannot be mistaken for it.
    const Ref<LevelMap> lost = arena.map();
    for (int tries = 0; lost && tries < 200; ++tries) {
        // A dead or hidden hero is left alone until the next try. With 200 tries of at most 400
        // ms, the loop gives up after about 80 simulated seconds.
        if (arena.hero() && arena.player().isVisible)
            arena.player().getDam(100);
        pilot::answerScreen(arena);
        arena.runUntil([&] { return !lost; }, 400ms);
    }
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_FALSE(lost);
}

TEST(BossScene, AFightGoesOnThroughADeathAndStartsAfreshAfterAGameOver) {
    const std::pair<std::string_view, std::string_view> busiestMoments[] = {
        {BossArena::frog, "b15"}, {BossArena::pumpkin, "b2"}, {BossArena::scorpion, "b37"}};
    for (const auto& [mapKey, sound] : busiestMoments) {
        SCOPED_TRACE(mapKey);
        BossArena arena;
        arena.beginMap(mapKey);
        AWAIT(arena, arena.map());
        // A value far from full tells the two outcomes apart: after a mere death it is still 2,
        // after a replay it is Boss::fullHp.
        arena.boss().hp = 2;
        arena.awaitHero();
        AWAIT(arena, arena.heard(sound));
        arena.player().getDam(100);
        AWAIT(arena, arena.hero() && arena.player().isVisible);
        EXPECT_EQ(arena.boss().hp, 2);
        EXPECT_EQ(arena.health(), 100);

        loseAndReplay(arena);
        // The baseline comes after one lost game, so anything a first fight loads for good is in
        // both counts, and the second round must add nothing.
        const Census afterAFight = censusOf(arena);
        arena.awaitHero();
        EXPECT_EQ(arena.boss().hp, Boss::fullHp);
        EXPECT_EQ(arena.hud().numLife(), 4);
        EXPECT_FALSE(arena.game.toolkit.isTouchBlocked());

        loseAndReplay(arena);
        EXPECT_EQ(censusOf(arena), afterAFight);
    }
}

TEST(BossScene, BuildsItsOwnArenaWithBothHoldButtonsWhateverTheRecordSays) {
    BossArena arena;
    // The record is made to name a desert stage last, so a scene that built its arena from the
    // record would not show the scorpion.
    arena.game.userData.setCurrentMap(BossArena::scorpion);
    arena.game.userData.setCurrentMap("Desert 1");
    arena.enterScene(sceneName::scorpionBoss);
    EXPECT_EQ(arena.boss().enemyType, "ScorpionBossEnemy");
    const ControlButtons& controls = *arena.levelScene()->groupControlButtons;
    EXPECT_TRUE(controls.dropDownButton.isVisible && controls.pinwheelButton.isVisible);
}

TEST(BossScene, AnArenaThatLacksSomethingFailsToBuild) {
    const std::tuple<std::string_view, std::string_view, std::string_view> faults[] = {
        {BossArena::pumpkin, "pumpkin_king 0 -800", "no reward"},
        {BossArena::frog, "dawn_bell 0 0\ngiant_frog 0 0", "boss_platform"},
        {BossArena::scorpion, "sun_bell 0 0\nscorpion_lord 0 0\nleaping_minion 0 0 name dillo1", "dillo"},
    };
    for (const auto& [mapKey, stage, complaint] : faults) {
        BossArena arena;
        // The faulty stage replaces the arena's own resource before the map is entered. The build
        // must then fail with one alert containing the given text and end in the main menu.
        arena.addResource(fmt::format("MapData/{}.block", mapKey), compileStage(stage));
        EXPECT_FALSE(arena.enterMap(mapKey));
        ASSERT_EQ(arena.system.alerts.size(), 1);
        EXPECT_THAT(arena.system.alerts.front().message, testing::HasSubstr(complaint));
        EXPECT_EQ(arena.engine.scenes.currentName(), sceneName::mainMenu);
    }
}

TEST(GoblinBossScene, IgnoresTheBackKeyButPausesOnASuspend) {
    BossArena arena;
    arena.enterScene(sceneName::goblinBoss);
    arena.pressBack();
    arena.run(1s);
    EXPECT_TRUE(arena.map()->isRunning());
    EXPECT_TRUE(arena.game.toolkit.showPopup.empty());

    // The popup opened by the suspend does obey the back key, which closes it and lets the map run
    // again.
    arena.suspend();
    arena.resume();
    arena.run(2s);
    EXPECT_FALSE(arena.map()->isRunning());
    EXPECT_EQ(arena.game.toolkit.showPopup.top()->className(), "IngamePausePopup");
    arena.pressBack();
    AWAIT(arena, arena.map()->isRunning());
}

TEST(GoblinBossScene, KeepsLivesAndStarsInItsOwnFile) {
    BossArena arena;
    SaveFiles& saves = arena.game.toolkit.saves;
    const std::string file(GoblinBossScene::saveFile);
    const auto saved = [&] { return saves.loadProtectedData(file).first; };
    const auto hud = [&] { return std::pair(arena.hud().numLife(), arena.hud().numCoin()); };

    arena.enterScene(sceneName::goblinBoss);
    EXPECT_EQ(hud(), std::pair(4, 0));
    EXPECT_FALSE(std::filesystem::exists(arena.documents() / file));

    // The scene entered above does not pick this up; entering it once more does.
    saves.saveData({{"currentMap", "a.block"}, {"numLife", 2}, {"numCoin", 17}}, file, Protection::Protected);
    arena.step();
    arena.enterScene(sceneName::goblinBoss);
    EXPECT_EQ(hud(), std::pair(2, 17));

    arena.map()->host.gotoNextQuest("BossGoblin.block");
    arena.awaitHero();
    EXPECT_EQ(saved(), Json({{"currentMap", "BossGoblin.block"}, {"numLife", 2}, {"numCoin", 17}}));

    // Losing the game keeps the map but writes no numLife, and a file without one gives four
    // lives.
    loseAndReplay(arena);
    arena.awaitHero();
    EXPECT_EQ(hud(), std::pair(4, 0));
    EXPECT_EQ(saved(), Json({{"currentMap", "BossGoblin.block"}, {"numCoin", 0}}));

    std::string text = *arena.engine.files.read(file, Directory::Documents);
    // Four letters are swapped, turning BossGoblin into FakeGoblin, so the content no longer fits
    // its protection. The map then falls back to the first quest as well.
    saves.writeContent(text.replace(text.find("BossGoblin"), 4, "Fake"), file);
    arena.enterScene(sceneName::goblinBoss);
    EXPECT_THAT(arena.system.alerts.at(0).message, testing::HasSubstr("You modified"));
    EXPECT_EQ(saved(), Json({{"currentMap", "Quest1_accept.block"}, {"numCoin", 0}}));
    EXPECT_EQ(hud(), std::pair(4, 0));
}

TEST(GoblinBossScene, AReplayFromATamperedFileStartsAfreshWithFourLivesAndNoStars) {
    BossArena arena;
    SaveFiles& saves = arena.game.toolkit.saves;
    const std::string file(GoblinBossScene::saveFile);
    saves.saveData({{"currentMap", "a.block"}, {"numLife", 2}, {"numCoin", 17}}, file, Protection::Protected);
    arena.step();
    arena.enterScene(sceneName::goblinBoss);
    // The HUD now holds 23 stars and the file 17, so a replay that took over either number would
    // be noticed.
    arena.hud().setCoin(23);

    std::string text = *arena.engine.files.read(file, Directory::Documents);
    saves.writeContent(text.replace(text.find("a.block"), 1, "b"), file);
    loseAndReplay(arena);
    arena.awaitHero();
    ASSERT_EQ(arena.system.alerts.size(), 1);
    EXPECT_EQ(std::pair(arena.hud().numLife(), arena.hud().numCoin()), std::pair(4, 0));
}

} // namespace
} // namespace kipzo
