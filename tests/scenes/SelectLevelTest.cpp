/*
 * Walks over the level map of a completed game: into a region, on to one of its stops, and back
 * out. Each test enters the scene anew, and after every zoom waits until touches are accepted
 * again, because input during a zoom is ignored.
 */
#include "popups/GameFixture.hpp"
#include "popups/SceneNames.hpp"

namespace kipzo {

namespace {

struct SelectLevelTest : GameFixture {
    // The map is where a completed game is sent from the main menu.
    SelectLevelTest() { game.userData.setCompleted(); }

    std::string scene() const { return play.engine.scenes.currentName(); }

    void enter() {
        // The scene is entered with the iris already closed.
        timeOf(game.iris.close({400, 320}));
        play.engine.scenes.gotoScene(sceneName::selectLevel);
        waitForTouch();
    }

    void waitForTouch() {
        ASSERT_TRUE(play.runUntil([this] { return !game.toolkit.isTouchBlocked(); }, 10s));
        play.run(300ms);
    }
};

TEST_F(SelectLevelTest, AStopStartsTheFirstStageOfItsAreaWithNoOtherAreaNorTheMapsBackButtonLoaded) {
    for (const auto& [region, area, expected] : {std::tuple{"btnValley", "Tutorial", sceneName::tutorial},
                                                 {"btnForest", "DarkForest", sceneName::ingame},
                                                 {"btnDesert", "ScorpionBoss", sceneName::scorpionBoss}}) {
        enter();
        press(region);
        waitForTouch();
        press(fmt::format("{}_icon", area));
        EXPECT_EQ(scene(), expected);
        EXPECT_EQ(game.userData.getData().currentMap, (MapRecord{area, 1}));
        EXPECT_EQ(game.userData.getData().preMap, (MapRecord{area, 1}));
        EXPECT_TRUE(play.runUntilHeroAppears());
        EXPECT_FALSE(game.textures.isLoaded("popupQuitTexture"));
    }
    // The second round went through the Forest, so its map texture must be gone by the end of the
    // third.
    EXPECT_FALSE(game.textures.isLoaded("mapForestTexture0"));
}

TEST_F(SelectLevelTest, ARegionShowsItsOwnStopsAndIsLeftByTheGlassOrTheBackKey) {
    enter();
    EXPECT_EQ(stage.mask(), nullptr);
    EXPECT_FALSE(isShown("cloudForest"));

    press("btnValley");
    // Arrives during the zoom towards the Valley and must not turn it round: the Valley's stops
    // are shown afterwards.
    pressBack();
    waitForTouch();
    EXPECT_TRUE(isShown("Garden_icon"));
    EXPECT_FALSE(isShown("Valley2_icon"));
    EXPECT_FALSE(isShown("Forest_icon"));
    press("glassValley");
    waitForTouch();
    EXPECT_FALSE(isShown("Garden_icon"));

    press("btnDesert");
    waitForTouch();
    EXPECT_FALSE(isShown("Garden_icon"));
    // Inside a region the back key leads only to the whole map. From there, as the last lines
    // check, it leads to the main menu.
    pressBack();
    waitForTouch();
    EXPECT_EQ(scene(), sceneName::selectLevel);
    press("btnBack");
    EXPECT_EQ(scene(), sceneName::mainMenu);

    enter();
    pressBack();
    EXPECT_EQ(scene(), sceneName::mainMenu);
}

TEST_F(SelectLevelTest, AFingerLiftedDuringTheZoomOutDoesNotZoomInAgain) {
    enter();
    press("btnDesert");
    waitForTouch();
    // The finger goes down on the region while it is zoomed in and lifts once the way out has
    // begun. Five seconds would be enough for a wrong zoom in to show the stops.
    holdDuring(play, "btnDesert", [&] { pressBack(); });
    play.run(5s);
    EXPECT_FALSE(isShown("Desert_icon"));
}

} // namespace

} // namespace kipzo
