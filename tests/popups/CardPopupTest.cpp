/*
 * Plays the cards that end a stage and the reminder to rate through taps, the back key and
 * simulated time, and checks which signals, links, music and records come out. Waits are part of
 * each check: open() has already run 350 ms, and press() adds 450 ms and pressBack() 250 ms unless
 * told otherwise. A Ref turns false once its popup is gone, which is how removal is seen.
 */
#include "popups/GameFixture.hpp"
#include "popups/GameOverPopup.hpp"
#include "popups/RateReminderPopup.hpp"
#include "popups/StageEndPopups.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CardPopupTest : GameFixture {};

TEST_F(CardPopupTest, GameOverTakesOneChoiceAndOnlyOnceBothButtonsAreIn) {
    for (const auto& [button, event] :
         {std::pair{"level_failed_retry.png", "replay"}, {"level_failed_mainmenu.png", "mainmenu"}}) {
        events.clear();
        const auto card = open<GameOverPopup>();
        listen(card->replay, "replay");
        listen(card->mainmenu, "mainmenu");
        // The first tap lands about 350 + 3300 = 3650 ms after show(), when the button can already
        // be found but must not act yet. With the waits of that tap and of the back key, the next
        // tap comes at about 4350 ms and counts.
        play.run(3300ms);
        press(button);
        pressBack();
        EXPECT_THAT(events, IsEmpty());

        press(button);
        // Both buttons must still be on show here, or press() itself fails; they just no longer
        // report.
        press("level_failed_retry.png");
        press("level_failed_mainmenu.png");
        EXPECT_THAT(events, ElementsAre(event));

        card->hide();
        play.run(250ms);
        EXPECT_FALSE(card);
        EXPECT_FALSE(game.textures.isLoaded("popupsTexture"));
        EXPECT_EQ(game.sounds.getCurrentBackgroundMusicName(), "bgm13");
    }
}

TEST_F(CardPopupTest, EachStageEndCardPlaysItsMusicAndContinuesOnce) {
    const auto check = [this](Ref<StageEndPopup> card, const char* music, Millis delay) {
        SCOPED_TRACE(music);
        events.clear();
        listen(card->onContinue, "continue");
        EXPECT_EQ(game.sounds.getCurrentBackgroundMusicName(), music);
        // For LevelCompletePopup this looks at 350 + 1900 = 2250 ms after show(), when the button
        // must still be missing.
        play.run(delay - 100ms);
        EXPECT_FALSE(isShown("level_pass_continue.png"));

        // Long enough for a whole loop, every picture of which must be in a loaded atlas.
        pressBack(2500ms);
        press("level_pass_continue.png");
        press("level_pass_continue.png");
        EXPECT_THAT(events, ElementsAre("continue"));
        card->hide();
        play.run(250ms);
        EXPECT_FALSE(card);
    };
    check(open<LevelCompletePopup>(), "bgm17", 2000ms);
    check(open<LearnedTrickPopup>(Trick::Dropdown), "bgm8", 1166ms);
    check(open<GainSkillPopup>(SkillKind::Roll), "bgm11", 1500ms);
    check(open<LearnedTrickPopup>(Trick::Pinwheel), "bgm8", 1666ms);
    check(open<GainSkillPopup>(SkillKind::Foot), "bgm11", 1500ms);
}

struct RateReminderTest : GameFixture {
    RateReminderTest() : GameFixture({.storeLink = "store:kipzo"}) {}

    Ref<RateReminderPopup> ask() {
        // This call also raises the stored count, so each ask() adds one.
        EXPECT_TRUE(game.rateReminder.checkShowRate());
        const auto reminder = open<RateReminderPopup>();
        pressBack(1900ms);
        EXPECT_TRUE(game.isShowingRateReminder) << "the back key acts only once the buttons are in";
        return reminder;
    }

    std::string stored() { return game.toolkit.saves.loadData("reminder.dat").dump(); }
};

TEST_F(RateReminderTest, LaterAsksAgainAndEverySecondTimeOffersNo) {
    const auto first = ask();
    EXPECT_FALSE(isShown("btnNo"));
    pressBack();
    EXPECT_FALSE(first);
    EXPECT_FALSE(game.isShowingRateReminder);
    EXPECT_FALSE(game.toolkit.isTouchBlocked());
    EXPECT_EQ(stored(), R"({"count":1})");

    // The second request brings the count to 2 and offers No. The refused check below is counted
    // as well, hence the 3 in the record.
    ask();
    press("btnNo");
    EXPECT_FALSE(game.rateReminder.checkShowRate());
    play.run(100ms);
    EXPECT_EQ(stored(), R"({"count":3,"disableReminder":true})");
    EXPECT_THAT(play.system.openedUrls, IsEmpty());
    EXPECT_THAT(play.analytics, ElementsAre(AnalyticsEvent{"Show Rate", "Click Later", "Tutorial 1"},
                                            AnalyticsEvent{"Show Rate", "Click No", "Tutorial 1"}));
}

TEST_F(RateReminderTest, YesOpensTheStoreAndLeavesTouchToAClosingIris) {
    ask()->onHide.connect(stage, [this] { game.iris.close({}); });
    press("btnYes");
    EXPECT_THAT(play.system.openedUrls, ElementsAre("store:kipzo"));
    EXPECT_TRUE(game.toolkit.isTouchBlocked());
    // A new component over the same saves stands for the next start. It has no links, but that
    // alone does not stop one from asking, so the refusal comes from the record.
    EXPECT_FALSE(RateReminderComponent(game.toolkit, {}).checkShowRate()) << "in the next run";
}

TEST_F(RateReminderTest, TheTargetStoreChoosesTheLinkAndAnEmptyOneOpensNothing) {
    RateReminderComponent(game.toolkit, {}).openTargetStore();
    RateReminderComponent(game.toolkit,
                          {.storeLink = "game", .appleStoreLink = "maker", .targetStore = "apple"})
        .openTargetStore();
    EXPECT_THAT(play.system.openedUrls, ElementsAre("maker"));
}

TEST_F(RateReminderTest, ADamagedRecordCountsFromNothing) {
    // Wrong types, a number far too large for an integer, and a list in place of an object: each
    // must read as a count of 0, so that the first check makes it 1.
    for (const char* text : {R"({"count":"many","disableReminder":7})", R"({"count":-1e40})", "[1, 2, 3]"}) {
        game.toolkit.saves.writeContent(text, "reminder.dat");
        RateReminderComponent reminder(game.toolkit, {});
        EXPECT_TRUE(reminder.checkShowRate()) << text;
        EXPECT_EQ(reminder.count(), 1) << text;
        play.run(100ms);
    }
}

} // namespace

} // namespace kipzo
