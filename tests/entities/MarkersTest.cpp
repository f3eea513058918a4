/*
 * Plays short stages with portals, checkpoints, camera triggers, walls and a tutorial sign, and
 * checks where they take the hero, the camera or the game. Each stage is a few lines of text,
 * mostly laid on one long meadow. A test drops or tilts the hero into the marker, lets level time
 * run and then reads the map, the saved data or the screen. The portal tests also look at the
 * stage mask, which must be gone once a passage is over or broken off.
 */
#include "entities/markers/MiniPortal.hpp"
#include "entities/markers/Portal.hpp"
#include "playtest/pilot/Screens.hpp"
#include "popups/SceneNames.hpp"
#include "support/TestLevel.hpp"
#include "toolkit/Popup.hpp"

#include <gmock/gmock.h>

namespace kipzo {
namespace {

// The meadow reaches past x = 3000, so both ends of a passage have ground below them.
std::string onMeadow(std::string_view things) {
    return fmt::format("meadow -400..4000 -110\n{}", things);
}

TEST(Portal, ShowsItsStagesPopupsAndCarriesLivesAndStarsAlongEveryRoute) {
    struct Route {
        std::string from;
        std::string data;
        bool isCompleted;
        std::vector<std::string_view> popups;
        std::string_view scene;
        std::string map;
    };
    // Leaving Garden 2 for Village2 1 goes straight on while the game is not completed. Once it
    // is, the portal leads to the level selection and the saved map stays Garden 2. The boss stage
    // has a scene of its own.
    const Route routes[] = {
        {"Valley 1", R"(nextMap="Valley 2")", false, {"LearnedTrickPopup"}, sceneName::ingame, "Valley 2"},
        {"Garden 1", R"(nextMap="Garden 2")", false, {}, sceneName::ingame, "Garden 2"},
        {"Garden 2",
         R"(nextMap="Village2 1" isLevelComplete=1)",
         false,
         {"RateReminderPopup", "LevelCompletePopup"},
         sceneName::ingame,
         "Village2 1"},
        {"Valley 3", R"(nextMap="GiantFrogBoss 1")", false, {}, sceneName::giantFrogBoss, "GiantFrogBoss 1"},
        {"Garden 1", R"(nextMap="Garden 2")", true, {}, sceneName::ingame, "Garden 2"},
        {"Garden 2", R"(nextMap="Village2 1")", true, {}, sceneName::selectLevel, "Garden 2"},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.from + " " + route.data);
        TestLevel level(onMeadow("portal 1000 -110 " + route.data), {.mapKey = route.from});
        if (route.isCompleted)
            level.game.userData.setCompleted();
        level.hud().setCoin(42);
        // The Ref turns false when the map goes, which is how the loop below notices that the
        // level has been left.
        const Ref<LevelMap> map = level.map();
        level.dropHero({1000, -420});

        std::vector<std::string_view> popups;
        // Each round notes the popup on top before it answers the screen, since the answer may
        // close it. A popup that stays up for several rounds is noted once. The rounds end with
        // the map, or after 30 seconds of level time.
        for (int i = 0; i < 100 && map; ++i) {
            const Popup* top = level.game.toolkit.showPopup.top();
            if (top && std::ranges::count(popups, top->className()) == 0)
                popups.push_back(top->className());
            pilot::answerScreen(level);
            level.runUntil([&] { return !map; }, 300ms);
        }
        EXPECT_EQ(popups, route.popups);
        EXPECT_EQ(level.engine.scenes.currentName(), route.scene);
        const UserData& saved = level.game.userData.loadData();
        EXPECT_EQ(saved.currentMap.key(), route.map);
        // Both counts must survive the change of map, including the 42 stars set on the HUD before
        // the drop.
        EXPECT_EQ(std::pair(saved.numLife, saved.numCoin), std::pair(4, 42));
        level.run(3s);
        EXPECT_EQ(level.engine.stage.mask(), nullptr);
    }
}

TEST(Portal, StaysShutUntilOpenedKeepsItsFirstDestinationAndIsPointedOut) {
    TestLevel level(onMeadow(R"(portal 3000 -110 nextMap="Garden 2" noActive=1)"), {.mapKey = "Garden 1"});
    Portal& portal = *Portal::of(*level.map());
    const Group& hud = *level.map()->groupHud;
    level.dropHero({3000, -420});
    level.run(2s);
    EXPECT_FALSE(level.heard("s3"));
    // No arrow yet: the HUD has a single child until the portal opens, and the arrow then becomes
    // child 1.
    EXPECT_EQ(hud.numChildren(), 1);

    // The hero is taken 2000 units away before the portal opens, so that it is not standing in it.
    level.dropHero({1000, -420});
    portal.active();
    // Opening it a second time must not replace the destination from the stage.
    portal.active("Forest 2");
    EXPECT_EQ(portal.nextMap, "Garden 2");
    level.run(100ms);
    const DisplayObject& arrow = hud.child(1);
    // The portal is off the screen, so the arrow waits near the right edge.
    EXPECT_GT(arrow.x, 850);
    level.dropHero({2700, -420});
    level.run(100ms);
    EXPECT_EQ(arrow.rotation, 90);
    // With the portal 300 units away, the same arrow has turned and lines up with the portal's x
    // on the screen.
    EXPECT_FLOAT_EQ(arrow.x, portal.localToContent().x);
}

constexpr std::string_view teleport =
    "mini_portal 1000 -260 checkpointName=far name gate\narrival 3000 -400 name far";

TEST(MiniPortal, MovesTheHeroAndItsSpawnPointAndEndsTheSkillThatItInterrupts) {
    TestLevel level(onMeadow(teleport));
    bool hasPassedInThePause = false;
    // The flag records whether the map stood still at the moment of the signal, so a passage in a
    // running level would leave it false and the wait would time out.
    level.named<MiniPortal>("gate").passMiniPortal.connect(
        *level.map(), [&] { hasPassedInThePause = !level.map()->isRunning(); });
    level.dropHero({1000, -450});
    ASSERT_TRUE(level.player().activeSkill("foot"));
    ASSERT_TRUE(level.runUntil([&] { return hasPassedInThePause; }, 10s));
    EXPECT_NEAR(level.player().x, 3000, 1);
    EXPECT_NEAR(level.map()->spawnPoint.position.x, 3000, 1);
    EXPECT_EQ(level.engine.stage.mask(), nullptr);
    // The hero has to bounce again after the passage, and the skill it came in with must be over.
    EXPECT_TRUE(level.runUntil([&] { return level.player().vy < 0; }, 2s));
    EXPECT_FALSE(level.player().onSuperPower);
}

TEST(MiniPortal, LeavingForTheMenuWhileItsIrisClosesLeavesTheScreenOpen) {
    TestLevel level(onMeadow(teleport));
    level.dropHero({1000, -450});
    // A mask on the stage means that the iris has begun to close. The back key then pauses the
    // level halfway through the passage.
    ASSERT_TRUE(level.runUntil([&] { return level.engine.stage.mask() != nullptr; }, 10s));
    level.pressBack();
    level.run(500ms);
    ASSERT_FALSE(level.map()->isRunning());
    level.engine.scenes.gotoScene(sceneName::mainMenu);
    level.run(3s);
    // The level that started the iris is gone, so neither its mask nor its touch block may outlast
    // it.
    EXPECT_EQ(level.engine.stage.mask(), nullptr);
    EXPECT_FALSE(level.game.toolkit.isTouchBlocked());
}

TEST(MiniPortal, APauseWhileItsIrisClosesIsNotLeftInTheDark) {
    TestLevel level(onMeadow(teleport));
    level.dropHero({1000, -450});
    ASSERT_TRUE(level.runUntil([&] { return level.engine.stage.mask() != nullptr; }, 10s));
    level.run(1500ms);
    level.suspend();
    level.resume();
    // The iris must open although the level stays paused, or the pause screen would be covered.
    level.run(2s);
    EXPECT_EQ(level.engine.stage.mask(), nullptr);
    EXPECT_FALSE(level.map()->isRunning());
    // The back key ends the pause here, and the passage must still have brought the hero to the
    // arrival.
    level.pressBack();
    EXPECT_TRUE(level.runUntil([&] { return level.player().vy < 0; }, 2s));
    EXPECT_NEAR(level.player().x, 3000, 1);
}

TEST(CheckPoint, TakesOverTheSpawnPointOncePassed) {
    TestLevel level(onMeadow("checkpoint 900 -110"));
    // A negative tilt drives the hero to the right, a positive one to the left.
    level.tilt = -0.25f;
    level.run(2s);
    level.tilt = 0;
    EXPECT_EQ(std::ranges::count(level.sounds, "s1"), 1);
    level.player().onDeath();
    level.runUntilHeroAppears();
    EXPECT_NEAR(level.player().x, 900, 0.1);
    // The hero reappears 250 units above the checkpoint's -110.
    EXPECT_NEAR(level.player().y, -360, 1);
}

TEST(CameraTriggers, LookDownOnTheWayInAndAheadOnTheWayBack) {
    for (const char* trigger : {"look_down 900 0", "look_down_area 880..920 -1200..-500 fixed="}) {
        SCOPED_TRACE(trigger);
        TestLevel level(fmt::format("spawn 400 -900\ngrass_ledge 0..2000 -600\n{}", trigger));
        // Tilts the hero past the trigger, then waits without tilt for the camera to settle.
        // Returns the screen height of the ledge. As y runs downwards, a small value means that
        // the ledge is high up and more can be seen below it.
        const auto feetOnScreenAfter = [&](float tilt) {
            level.tilt = tilt;
            level.run(2500ms);
            level.tilt = 0;
            level.run(4s);
            return level.map()->localToContent({0, -600}).y;
        };
        EXPECT_LT(feetOnScreenAfter(-0.25f), 260);
        EXPECT_GT(feetOnScreenAfter(0.25f), 380);
    }
}

TEST(Walls, OneStopsTheHeroAndTheOtherThrowsItBack) {
    TestLevel level(onMeadow("wall 900 -900..0\nreflect_wall 100 -900..0"));
    level.tilt = -0.25f;
    level.run(3s);
    // The hero stops near 831.5, short of the wall's centre at 900, although the tilt still pushes
    // it on.
    EXPECT_NEAR(level.player().x, 870 - 38.5f, 8);
    level.tilt = 0.25f;
    // The tilt still pushes to the left, so a positive speed near the wall can be told from a mere
    // stop.
    EXPECT_TRUE(level.runUntil([&] { return level.player().x < 200 && level.player().vx > 0; }, 4s));
}

TEST(TutorialSign, PausesTheLevelForItsPopupOnce) {
    TestLevel level(onMeadow("tilt_lesson 700 -2000"));
    level.tilt = -0.25f;
    ASSERT_TRUE(level.runUntil([&] { return !level.map()->isRunning(); }, 2s));
    // The sign hangs far above the hero's path and still works, about 50 units before its x.
    EXPECT_NEAR(level.player().x, 650, 12);
    level.run(6s);
    level.tap({400, 320});
    // The tilt is still on, so the hero moves on past the sign during this second, and no second
    // popup may appear.
    level.run(1s);
    EXPECT_TRUE(level.map()->isRunning());
    EXPECT_TRUE(level.game.toolkit.showPopup.empty());
}

} // namespace
} // namespace kipzo
