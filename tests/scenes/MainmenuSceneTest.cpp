/*
 * Plays through the main menu as a player would: its buttons, the quit and options popups, the
 * title's animation and the sign-in to the game service. The tests write a record, launch the game
 * on it and then watch the scene, the popups and what was saved. Those with a network run against
 * a loopback server and a scripted service, which holds its answers back until a test releases
 * them.
 */
#include "effects/SpineObject.hpp"
#include "effects/particles/ParticleEngine.hpp"
#include "progress/LoopbackServer.hpp"
#include "progress/ScriptedServices.hpp"
#include "support/Launch.hpp"

namespace kipzo {
namespace {

using Mainmenu = Launch;

TEST_F(Mainmenu, PlayLeadsWhereTheRecordSays) {
    const std::pair<UserData, std::string_view> routes[] = {
        {{}, sceneName::tutorial},
        {{.currentMap = {"DarkForest", 2}}, sceneName::ingame},
        {{.currentMap = {"BossPumpkin", 1}}, sceneName::pumpkinBoss},
        {{.currentMap = {"CompleteGame", 1}, .isCompleted = true}, sceneName::selectLevel},
        {{.currentMap = {"Valley", 2}, .isCompleted = true}, sceneName::selectLevel},
    };
    for (const auto& [record, expected] : routes) {
        SCOPED_TRACE(record.currentMap.key());
        openMenu(record);
        press(*play, "btnPlay");
        // The back key must not open the quit popup once a choice is made. This call also runs the
        // game for 500 ms, so of the one second between the press and the next scene 0.5 is left
        // to measure below.
        pressBack();
        EXPECT_EQ(popupCount(), 0);
        EXPECT_NEAR(secondsUntil(expected), 0.5, 0.1);
    }
}

TEST_F(Mainmenu, TheTitlesEntranceGoesRoundAgainUntilItGivesWayToItsRest) {
    save({});
    launch();
    ASSERT_TRUE(play->runUntil([&] { return findNamed(*play, "bigTitle"); }, 1min));
    // Looked up afresh at each call, since the title swaps the object it shows when the entrance
    // ends.
    const auto shownState = [&] { return findShown<SpineObject>(*findNamed(*play, "bigTitle")).at(0); };
    SpineObject& entrance = *shownState();
    int passes = 0;
    entrance.state.current(0)->onComplete = [&](int, int) { ++passes; };
    // Moves only the animation and not the game's clock, so the title cannot change to its rest
    // meanwhile. Three seconds complete the entrance twice, which takes a looping track.
    for (int step = 0; step < 3; ++step)
        entrance.updateSpine(1);
    EXPECT_EQ(passes, 2);

    play->run(1300ms);
    EXPECT_NE(shownState(), &entrance);
}

TEST_F(Mainmenu, AFingerLiftedAfterAnotherChoiceDoesNothing) {
    openMenu();
    holdDuring(*play, "btnPlay", [&] { pressBack(); });
    play->run(2s);
    EXPECT_EQ(scene(), sceneName::mainMenu);
    pressBack();

    holdDuring(*play, "btnIntro", [&] { press(*play, "btnPlay"); });
    EXPECT_NEAR(secondsUntil(sceneName::tutorial), 1, 0.1);
}

TEST_F(Mainmenu, TheBackKeyAsksASecondOneDeclinesAndYesSavesAndQuits) {
    openMenu({.currentMap = {"Forest", 1}, .numLife = 4});
    pressBack();
    // Comes 500 ms after the first, while the popup is still popping in, and so is ignored. The
    // one after another second declines.
    pressBack();
    EXPECT_EQ(popupCount(), 1) << "No does not act before it has popped in";
    play->run(1s);
    pressBack();
    EXPECT_EQ(popupCount(), 0);
    EXPECT_FALSE(play->system.isExitRequested);

    // Changed in memory only, so the 42 read back from the folder at the end shows that quitting
    // saved it.
    play->game.userData.getData().numCoin = 42;
    pressBack();
    press(*play, "quitpopup_yes.png");
    play->run(500ms);
    EXPECT_TRUE(play->system.isExitRequested);
    EXPECT_EQ(play->analytics.back(), (AnalyticsEvent{"Quit Game", "Forest 1", "Tolvane", 4}));
    EXPECT_EQ(saved().numCoin, 42);
}

TEST_F(Mainmenu, TheOptionsSwitchTheSnowAndOpenAgainAndTheStoryCanBeReplayed) {
    openMenu({.setting = {.activeSnow = false}});
    const auto snow = [&] { return play->game.effects.particles.particleEngine().CountEmitters(true) > 0; };
    EXPECT_FALSE(snow());
    // The record starts with the snow off, so the first round has to turn it on and the second off
    // again. Each round reads the save file after the popup has closed.
    for (const bool isOn : {true, false}) {
        press(*play, "btnSetting");
        press(*play, "btnSnow");
        EXPECT_EQ(snow(), isOn);
        pressBack();
        EXPECT_EQ(popupCount(), 0);
        EXPECT_EQ(saved().setting.activeSnow, isOn);
    }

    press(*play, "btnIntro");
    EXPECT_EQ(scene(), sceneName::intro);
    EXPECT_FALSE(snow());
}

TEST_F(Mainmenu, WithoutANetworkOnlyTheSignInButtonComplains) {
    openMenu();
    EXPECT_TRUE(play->system.alerts.empty());
    press(*play, "btnGPlus");
    EXPECT_EQ(play->system.alerts.size(), 1);
    EXPECT_FALSE(findNamed(*play, "btnAchieve"));
}

struct MainmenuOnline : Launch {
    // The server and the service are members, and so are complete before this body hands them to
    // the game.
    MainmenuOnline() {
        save({});
        launch({.gameService = &service, .connectivityHost = server.host, .connectivityPort = server.port()},
               true);
    }
    // Ends the game while the service and the server it was given still exist.
    ~MainmenuOnline() override { play.reset(); }

    LoopbackServer server;
    std::vector<std::string> calls;
    ScriptedGameService service{calls};
};

TEST_F(MainmenuOnline, TheFirstVisitSignsInAndSwapsTheButtons) {
    awaitMenu();
    EXPECT_TRUE(findNamed(*play, "btnGPlus"));
    // Until here the sign-in is pending, which is why the menu still shows the sign-in button.
    service.replyToAll();
    press(*play, "btnAchieve");
    EXPECT_FALSE(findNamed(*play, "btnGPlus"));
    EXPECT_EQ(calls.back(), "screen");
}

TEST_F(MainmenuOnline, ASignInThatEndsAfterTheMenuWasLeftBlocksNothingAndIsNotRepeated) {
    awaitMenu();
    press(*play, "btnIntro");
    service.replyToAll();
    EXPECT_FALSE(play->game.toolkit.isTouchBlocked());

    // From here on the list holds only what the second visit asks for. The intro is left to play
    // to its end, which brings the menu back.
    calls.clear();
    awaitMenu();
    EXPECT_TRUE(findNamed(*play, "btnAchieve"));
    EXPECT_THAT(calls, testing::IsEmpty());
}

} // namespace
} // namespace kipzo
