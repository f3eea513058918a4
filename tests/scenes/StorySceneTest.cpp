/*
 * Plays the intro, the outro and the ending, and checks their sounds, reports and lengths. Each
 * test starts from a fresh installation whose records are cleared just before the scene is
 * entered, so the lists can be compared as a whole. One tap only brings the story to ask for a
 * second, which skips the rest.
 */
#include "engine/Text.hpp"
#include "support/Launch.hpp"

namespace kipzo {
namespace {

using testing::ElementsAre;

struct Story : Launch {
    void begin(std::string_view name) {
        // A test may begin several times in the same folder, and a save left by the round before
        // would change the start-up.
        std::filesystem::remove(documents.path() / UserDataUtility::fileName);
        launch({.storeLink = "store:kipzo"});
        play->passStartUp();
        // Drops what the start-up played and reported, so that both lists begin with the scene.
        play->sounds.clear();
        play->analytics.clear();
        play->engine.scenes.gotoScene(name);
    }

    void tap() { play->tap(play->game.screen.visible().center() + Vec2{500, 0}); }

    /// The least opacity of the skip hint over the next two seconds.
    float faintestHint() {
        const Text* hint = findShown<Text>(play->engine.stage).at(0);
        float least = 1;
        // The condition is there to sample the opacity at each step. It does not come true for an
        // opacity of 0 or more, so the full two seconds pass. A hint that never fades gives
        // exactly 1.
        play->runUntil([&] { return (least = std::min(least, hint->alpha)) < 0; }, 2s);
        return least;
    }
};

TEST_F(Story, TheIntroPlaysEveryCueInOrderAndOneTapDoesNotEndIt) {
    begin(sceneName::intro);
    tap();
    EXPECT_LT(faintestHint(), 0.1f);
    pressBack();
    // The hint took 2 s and the back key 0.5 s, so the whole intro lasts about 42 seconds.
    EXPECT_NEAR(secondsUntil(sceneName::mainMenu), 39.5, 0.2);
    EXPECT_THAT(play->sounds, ElementsAre("i1", "bgm20", "i2", "i3", "bgm12", "i4", "i5", "i6", "i7", "bgm10",
                                          "i8", "i9", "i10", "i11", "bgm11", "i12", "i13", "i14", "bgm22"));
    EXPECT_THAT(play->analytics, ElementsAre(AnalyticsEvent{"Skip intro", "Completed intro", "Tolvane"}));
    EXPECT_FALSE(play->game.textures.isLoaded("introTexture1"));
}

TEST_F(Story, ASecondTapReportsHowFarTheIntroGotAndNothingMoreOfItPlays) {
    // The first two times lie 0.6 s apart on either side of the change from part 1 to part 2,
    // where the index starts over.
    const std::tuple<Millis, const char*, const char*> skips[] = {
        {10500ms, "intro 1", "index 3"}, {11100ms, "intro 2", "index 1"}, {41500ms, "intro 3", "index 10"}};
    for (const auto& [time, part, index] : skips) {
        SCOPED_TRACE(part);
        begin(sceneName::intro);
        play->run(time);
        play->sounds.clear();
        // The second tap skips. The third must neither report again nor delay the menu.
        for (int i = 0; i < 3; ++i)
            tap();
        EXPECT_NEAR(secondsUntil(sceneName::mainMenu), 1, 0.05);
        EXPECT_TRUE(play->game.toolkit.isTouchBlocked()) << "the menu's own block";
        play->run(3s);
        EXPECT_THAT(play->sounds, ElementsAre("bgm22"));
        EXPECT_THAT(play->analytics, ElementsAre(AnalyticsEvent{"Skip intro", part, index}));
        // A skip must not leave the music quieter for the scene that follows.
        EXPECT_EQ(play->engine.audio.volume(SoundManager::musicChannel), 1);
    }
}

TEST_F(Story, TheOutroWaitsForTheIrisAndLeadsThroughTheEndingToTheMenu) {
    begin(sceneName::mainMenu);
    play->run(2s);
    play->game.iris.close({400, 320}, Iris::onQuestItem).then([&] {
        // Cleared once the iris has closed, so the menu's own sounds stay out of the outro's list.
        play->sounds.clear();
        play->engine.scenes.gotoScene(sceneName::outro);
    });
    ASSERT_TRUE(reaches(*play, sceneName::outro));
    // Comes as the scene is just starting and does not count. The tap two seconds later is
    // therefore the first, and the outro plays on to its end.
    tap();
    play->run(2s);
    tap();
    EXPECT_EQ(faintestHint(), 1);
    EXPECT_NEAR(secondsUntil(sceneName::ending), 10, 0.2);
    EXPECT_THAT(play->sounds,
                ElementsAre("u21", "bgm18", "i15", "i16", "i17", "i18", "i19", "i20", "u43", "bgm11"));

    press(*play, "continue_btn.png");
    awaitMenu();
    EXPECT_THAT(play->analytics, ElementsAre(AnalyticsEvent{"Outro Scene", "Enter Outro", "Tolvane"},
                                             AnalyticsEvent{"Outro Scene", "Complete Outro", "Tolvane"},
                                             AnalyticsEvent{"Ending Scene", "Enter scene", "Tolvane"},
                                             AnalyticsEvent{"Ending Scene", "Click continue", "Tolvane"}));
    EXPECT_THAT(play->system.openedUrls, testing::IsEmpty());
}

TEST_F(Story, ASkippedOutroStillEndsInTheEndingWhoseRateButtonOpensTheStore) {
    begin(sceneName::outro);
    play->run(12500ms);
    tap();
    tap();
    EXPECT_NEAR(secondsUntil(sceneName::ending), 1, 0.05);
    // Entry 0 reports entering the outro.
    EXPECT_EQ(play->analytics.at(1).action, "Skip Outro");

    pressBack();
    play->run(6800ms);
    // Tapped directly, about 7.3 s into the ending, because press() would wait two seconds more
    // and miss the moment when the button is visible but does not act yet.
    play->tap(*findNamed(*play, "rate_btn.png"));
    play->run(500ms);
    EXPECT_EQ(scene(), sceneName::ending) << "it was still popping in";

    press(*play, "rate_btn.png");
    awaitMenu();
    EXPECT_THAT(play->system.openedUrls, ElementsAre("store:kipzo"));
    EXPECT_EQ(play->analytics.back().action, "Click Rate");
}

} // namespace
} // namespace kipzo
