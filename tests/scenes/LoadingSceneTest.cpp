/*
 * Launches the game with scripted adverts and follows its start-up to the main menu or the
 * tutorial. The adverts write the calls they get to a list, and a test sets what they answer. A
 * save file left behind beforehand decides the route: without one the game goes through the intro,
 * with one the loading scene waits for its advert and then gives way to the menu.
 */
#include "progress/ScriptedServices.hpp"
#include "support/Launch.hpp"

namespace kipzo {
namespace {

using testing::ElementsAre;

struct Loading : Launch {
    // The game holds a pointer to the adverts, and the members of this struct die before those of
    // Launch, so the game has to go first.
    ~Loading() override { play.reset(); }

    void launchWithAdverts() { launch({.adService = &adverts, .adUnit = "unit"}); }
    void awaitPreload() {
        ASSERT_TRUE(play->runUntil([&] { return play->game.userData.isLoaded(); }, 10s));
    }

    std::vector<std::string> calls;
    ScriptedAds adverts{calls};
};

TEST_F(Loading, AFirstInstallGoesPastLogoIntroAndMenuToTheTutorialWithoutAnAdvert) {
    launchWithAdverts();
    pressBack();
    ASSERT_TRUE(reaches(*play, sceneName::intro));
    EXPECT_THAT(play->sounds, ElementsAre("logo tolvane", "i1"));
    EXPECT_THAT(play->analytics, testing::Contains(AnalyticsEvent{"Start Game", "Tolvane", "Tolvane"}));
    EXPECT_THAT(calls, testing::AllOf(testing::Contains("load"), testing::Not(testing::Contains("show"))));
    EXPECT_TRUE(play->game.userData.hasSaveFile());
    EXPECT_FALSE(play->game.textures.isLoaded("loadingTexture"));

    press(*play, "btnPlay");
    ASSERT_TRUE(reaches(*play, sceneName::tutorial));
    ASSERT_TRUE(play->runUntilHeroAppears());
    EXPECT_FALSE(play->engine.stage.mask());
    EXPECT_FALSE(play->game.toolkit.isTouchBlocked());
}

TEST_F(Loading, AReturningPlayerKeepsTheSettingsAndWaitsFiveSecondsForAnAdvertThatNeverComes) {
    save({.currentMap = {"Valley", 2}, .numLife = 5, .setting = {.bgm = false}});
    adverts.isReady = false;
    launchWithAdverts();
    awaitPreload();
    EXPECT_THAT(play->analytics, testing::Contains(AnalyticsEvent{"Enter Game", "Valley 2", "Tolvane", 5}));
    EXPECT_EQ(play->game.sounds.musicVolume(), 0);
    EXPECT_EQ(play->game.sounds.effectVolume(), 1);
    EXPECT_NEAR(secondsUntil(sceneName::mainMenu), 5, 0.1);
}

TEST_F(Loading, ALoadedAdvertIsShownAtOnceAndTheMenuFollowsIt) {
    save({});
    launchWithAdverts();
    play->system.pretendsAndroid = true;
    awaitPreload();
    EXPECT_EQ(calls.back(), "show");
    // Twice the five seconds granted to an advert that is not ready: one that was asked to show
    // holds the scene until it reports back.
    play->run(10s);
    EXPECT_EQ(scene(), sceneName::loading);

    adverts.reply({.phase = AdEvent::Phase::Shown});
    EXPECT_LT(secondsUntil(sceneName::mainMenu), 0.5);
    EXPECT_EQ(play->system.immersiveRequests, 1);
}

} // namespace
} // namespace kipzo
