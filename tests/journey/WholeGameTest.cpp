/*
 * Plays whole stages through a Playtest, steered by a Pilot, and checks what the game carries from
 * stage to stage. playOn gets from the main menu to a hero and finishStage lets the pilot end the
 * stage, so the tests chain the two. A failed assertion inside them leaves only the helper itself,
 * which is why callers wrap them in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "playtest/pilot/Pilot.hpp"
#include "popups/SceneNames.hpp"
#include "support/Hands.hpp"
#include "support/TestLevel.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kipzo {
namespace {

void playOn(Playtest& playtest) {
    ASSERT_TRUE(reaches(playtest, sceneName::mainMenu));
    press(playtest, "btnPlay");
    ASSERT_TRUE(playtest.runUntil([&] { return playtest.hero(); }, 1min));
}

void finishStage(Playtest& playtest) {
    Pilot pilot(playtest);
    ASSERT_TRUE(pilot.autoplay(30min)) << pilot.report();
}

TEST(WholeGame, FromAFirstInstallToAReplayByTouchAndTiltAlone) {
    Playtest playtest;
    ASSERT_TRUE(reaches(playtest, sceneName::intro));
    ASSERT_NO_FATAL_FAILURE(playOn(playtest));
    for (const MapRecord& stage : allStages()) {
        // Nothing is pressed between two stages, so finishing one must by itself move the current
        // map on to the next key in allStages().
        ASSERT_EQ(playtest.game.userData.getCurrentMap(), stage.key());
        ASSERT_NO_FATAL_FAILURE(finishStage(playtest));
    }
    EXPECT_EQ(playtest.engine.scenes.currentName(), sceneName::outro);
    EXPECT_EQ(playtest.game.userData.getSkills().size(), 2);
    ASSERT_TRUE(reaches(playtest, sceneName::ending));
    press(playtest, "continue_btn.png");

    ASSERT_TRUE(reaches(playtest, sceneName::mainMenu));
    press(playtest, "btnPlay");
    ASSERT_TRUE(reaches(playtest, sceneName::selectLevel));
    press(playtest, "btnValley");
    press(playtest, "Garden_icon");
    ASSERT_TRUE(reaches(playtest, sceneName::ingame));
    for (const char* key : {"Garden 1", "Garden 2"}) {
        ASSERT_EQ(playtest.game.userData.getCurrentMap(), key);
        ASSERT_NO_FATAL_FAILURE(finishStage(playtest));
    }
    EXPECT_EQ(playtest.engine.scenes.currentName(), sceneName::selectLevel);
    EXPECT_TRUE(playtest.system.alerts.empty());
}

/// Without even the save that closing the window makes, and over every kind of exit.
TEST(WholeGame, ARestartBetweenStagesGoesOnWithTheSameLivesStarsAndSkills) {
    const TemporaryFolder documents;
    UserData expected;
    for (const MapRecord& stage : allStages()) {
        SCOPED_TRACE(stage.key());
        // A new game starts on the same folder in each round, so lives, stars and skills have to
        // come from what earlier rounds wrote there.
        Playtest playtest({.documents = documents.path()});
        ASSERT_NO_FATAL_FAILURE(playOn(playtest));
        ASSERT_EQ(playtest.map()->mapKey(), stage.key());
        if (stage.name != "Tutorial") {
            EXPECT_EQ(playtest.map()->lifeBar->numLife(), expected.numLife);
            EXPECT_EQ(playtest.map()->lifeBar->numCoin(), expected.numCoin);
            EXPECT_EQ(playtest.game.userData.getSkills(), expected.skills);
        }
        if (stage.name == "Forest")
            break;

        Pilot pilot(playtest);
        // map is never reassigned, so the loop ends once the Ref itself turns false. expected is
        // filled before the pilot acts, and so keeps the values of the last frame in which the map
        // was there.
        for (const Ref<LevelMap> map = playtest.map(); map; playtest.step()) {
            ASSERT_LT(playtest.engine.now(), 20min) << pilot.report();
            expected = playtest.game.userData.getData();
            expected.numLife = map->lifeBar->numLife();
            expected.numCoin = map->lifeBar->numCoin();
            pilot.playFrame();
        }
    }
    EXPECT_EQ(expected.skills.size(), 1);
}

TEST(WholeGame, FiftyVisitsLeaveNoMoreBehindThanTheFirst) {
    Playtest playtest;
    const auto visit = [&] {
        playtest.enterMap("Valley 3");
        Pilot(playtest).autoplay(3s);
        playtest.engine.scenes.gotoScene(sceneName::mainMenu);
        playtest.game.snowSwitched.emit(false);
        playtest.run(2s);
        return Json::parse(playtest.state()).at("live");
    };
    const Json first = visit();
    // The first visit is the yardstick; 49 more make fifty.
    for (int i = 1; i < 50; ++i)
        ASSERT_EQ(visit(), first) << "visit " << i;
}

} // namespace
} // namespace kipzo
