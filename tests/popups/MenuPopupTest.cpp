/*
 * Works the pause menu, the options, the help and the tilt hint as a player would, and checks the
 * reported choices, the music, the saved settings and whether touch is free afterwards. The pause
 * menu is only hidden on closing and can be shown again, while the help and the hint are removed,
 * so the tests look at isVisible for the one and at the Ref for the others.
 */
#include "popups/GameFixture.hpp"
#include "popups/HelpPopup.hpp"
#include "popups/IngamePausePopup.hpp"
#include "popups/TutorialPopup.hpp"

namespace kipzo {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

struct MenuPopupTest : GameFixture {
    MenuPopupTest() { game.sounds.playBackgroundMusic("bgm1"); }

    std::string music() const { return game.sounds.getCurrentBackgroundMusicName().value_or(""); }
};

TEST_F(MenuPopupTest, ThePauseMenuReportsItsChoicesAndGivesTheMusicBack) {
    const auto pause = open<IngamePausePopup>(true);
    listen(pause->showMap, "map");
    listen(pause->showHelp, "help");
    listen(pause->mainmenu, "mainmenu");
    listen(pause->resume, "resume");
    EXPECT_EQ(music(), "bgm12");

    // Each press waits 450 ms, so one choice is reported before the next is made. The first three
    // leave the menu open, or the next button would not be found.
    for (const char* button : {"btnMap", "btnGuide", "btnMainMenu", "btnClose"})
        press(button);
    EXPECT_THAT(events, ElementsAre("map", "help", "mainmenu", "resume"));
    EXPECT_THAT(play.analytics, ElementsAre(AnalyticsEvent{"Quit to Mainmenu", "Tutorial 1", "Tolvane"}));
    EXPECT_EQ(music(), "bgm1");
}

TEST_F(MenuPopupTest, ThePauseMenuReopensOnThePanelThatItWasLeftOn) {
    const auto pause = open<IngamePausePopup>(true);
    press("btnOption");
    EXPECT_FALSE(isShown("btnMap"));
    pressBack();
    EXPECT_FALSE(pause->isVisible);

    // The same popup is shown again. btnResume belongs to the options panel, so finding it proves
    // that this panel came back; here it leads to the main panel instead of closing the menu.
    pause->show();
    play.run(350ms);
    press("btnResume");
    EXPECT_TRUE(isShown("btnMap"));
    EXPECT_FALSE(isShown("btnMusic"));
    EXPECT_FALSE(game.toolkit.isTouchBlocked());
}

TEST_F(MenuPopupTest, AChoiceOvertakenByTheBackKeyIsDropped) {
    const auto pause = open<IngamePausePopup>(true);
    listen(pause->showMap, "map");
    listen(pause->resume, "resume");
    // 50 ms is too short for the button to report, so the back key comes in between and only its
    // own resume may arrive.
    press("btnMap", 50ms);
    pressBack(1s);
    EXPECT_THAT(events, ElementsAre("resume"));

    pause->show();
    pressBack(1s);
    EXPECT_EQ(music(), "bgm1") << "closed before it had opened";
}

TEST_F(MenuPopupTest, OptionsActAtOnceAndAreSavedOnClosing) {
    game.snowSwitched.connect(stage, [this](bool isOn) { events.push_back(isOn ? "snow" : "no snow"); });
    const auto options = open<IngamePausePopup>();
    listen(options->resume, "resume");
    EXPECT_EQ(music(), "bgm1");

    press("btnMusic");
    EXPECT_EQ(game.sounds.musicVolume(), 0);
    EXPECT_EQ(game.sounds.effectVolume(), 1);
    // Snow is switched twice and so ends as it began, which is why the record below names only
    // music and effects. In a popup opened without the true argument btnResume closes it, and
    // resume is not reported.
    for (const char* button : {"btnSfx", "btnSnow", "btnSnow", "btnResume"})
        press(button);
    EXPECT_EQ(game.sounds.effectVolume(), 0);
    EXPECT_FALSE(options->isVisible);
    EXPECT_THAT(events, ElementsAre("no snow", "snow"));
    EXPECT_EQ(game.userData.loadData().setting, (PlayerSettings{.bgm = false, .sfx = false}));

    open<IngamePausePopup>();
    press("btnMusic");
    EXPECT_EQ(game.sounds.musicVolume(), 1) << "a new popup's switch starts from the record";
}

TEST_F(MenuPopupTest, HelpGoesRoundItsPagesAndRemembersWhereADemonstrationStood) {
    const auto help = open<HelpPopup>();
    const auto onShow = [&] {
        const std::string& page = help->mainImage.displayState();
        return page + " " + help->mainImage.state<Widget>(page).displayState();
    };
    const auto turnPage = [&] {
        press("btnNext", 750ms);
        return onShow();
    };
    EXPECT_EQ(onShow(), "Tutorial state1");
    EXPECT_EQ(turnPage(), "Dropdown state1");
    EXPECT_EQ(turnPage(), "Pinwheel state1");
    play.engine.timers.pauseAll();
    play.run(4500ms);
    EXPECT_EQ(onShow(), "Pinwheel state4");

    EXPECT_EQ(turnPage(), "Tutorial state1");
    turnPage();
    // After two turns of 750 ms to other pages this one is still at state4: it keeps its place
    // rather than starting again at state1.
    EXPECT_EQ(turnPage(), "Pinwheel state4");
    play.run(2500ms);
    EXPECT_EQ(onShow(), "Pinwheel state1");
    press("btnClose");
    EXPECT_FALSE(help);
}

TEST_F(MenuPopupTest, ClosingHelpDuringAPressLeavesTouchFree) {
    const auto help = open<HelpPopup>();
    press("btnNext", 50ms);
    pressBack(1s);
    EXPECT_FALSE(help);
    EXPECT_FALSE(game.toolkit.isTouchBlocked());
}

TEST_F(MenuPopupTest, AFingerLiftedFromTheCrossAfterAnotherChoiceClosesNothing) {
    const auto pause = open<IngamePausePopup>(true);
    Ref<HelpPopup> help;
    // Each of the two popups has a btnClose. The first hold begins on the pause menu's and ends
    // after the help has opened; the second begins on the help's and ends after btnNext was
    // pressed. Neither release may close anything.
    holdDuring(play, "btnClose", [&] { help = open<HelpPopup>(); });
    EXPECT_TRUE(pause->showState());

    holdDuring(play, "btnClose", [&] { press("btnNext", 200ms); });
    play.run(1s);
    EXPECT_TRUE(help);
    EXPECT_FALSE(game.toolkit.isTouchBlocked());
}

TEST_F(MenuPopupTest, TheTiltHintStaysForFiveSecondsAndThenGoesAtATouch) {
    EXPECT_EQ(creatTutorialPopup(game, "TutorialPinwheel"), nullptr);
    const Ref<Popup> hint = stage.insert(creatTutorialPopup(game, "TutorialMove"));
    listen(hint->onHide, "hidden");
    hint->show();
    // A tap 5.2 s after show() is still too early, and the back key has no effect. After its two
    // waits of 250 ms the next tap comes at about 5.7 s and hides the hint; the tap that follows
    // must not add a second report.
    play.run(5200ms);
    play.tap({400, 320});
    pressBack();
    pressBack();
    ASSERT_TRUE(hint);

    play.tap({400, 320});
    play.tap({400, 320});
    play.run(250ms);
    EXPECT_FALSE(hint);
    EXPECT_THAT(events, ElementsAre("hidden"));
}

TEST_F(MenuPopupTest, TheTiltLessonsNameTheKeysAndTheStickWhereTheDeviceCannotBeTilted) {
    const auto texts = [&] {
        std::vector<std::string> shown;
        // An object can count as shown and yet be fully transparent, so alpha is checked too.
        for (const Text* text : findShown<Text>(stage))
            if (text->alpha > 0)
                shown.push_back(text->text());
        return shown;
    };
    const std::string tilt = "Tilt your device to move the Bunny";
    const std::string welcome = "Welcome to the new world. Tilt your device to control the Bunny.";
    const std::string keys = "Use A and D, the arrow keys or the stick to move the Bunny";
    const std::string welcomeByKeys =
        "Welcome to the new world. Use A and D, the arrow keys or the stick to control the Bunny.";
    for (const bool canTilt : {true, false}) {
        SCOPED_TRACE(canTilt ? "with a tilt sensor" : "without one");
        play.setTiltSensor(canTilt);
        Ref<Popup> hint = stage.insert(creatTutorialPopup(game, "TutorialMove"));
        hint->show();
        play.run(350ms);
        Ref<HelpPopup> help = open<HelpPopup>();
        EXPECT_THAT(texts(), IsSupersetOf({canTilt ? tilt : keys, canTilt ? welcome : welcomeByKeys}));
        EXPECT_THAT(texts(), Not(Contains(canTilt ? keys : tilt)));
        // Both must be gone before the next round, or their old texts would be found along with
        // the new ones.
        hint->hide();
        help->hide();
        play.run(500ms);
        ASSERT_FALSE(hint || help);
    }
}

} // namespace

} // namespace kipzo
