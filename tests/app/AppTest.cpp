/*
 * Checks what the app does with the back key and with being suspended. The fixture starts the game
 * and puts a `Listener` in place of a real scene, so the tests can read from `calls` whether the
 * scene was told and with which flag. Popups, blocked touch and the scene's name are then varied
 * around it.
 */
#include "popups/IngamePausePopup.hpp"
#include "support/Launch.hpp"

namespace kipzo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the `isSuspend` of every call that reaches it.
struct Listener : Scene {
    Listener(Engine& engine, std::vector<bool>& log) : Scene(engine), calls(log) {}
    void onPressBack(bool isSuspend) override { calls.push_back(isSuspend); }

    std::vector<bool>& calls;
};

struct AppRules : Launch {
    AppRules() {
        launch();
        play->passStartUp();
        enter(sceneName::ingame);
    }

    void enter(std::string_view name) {
        Engine& engine = play->engine;
        // Registered under a real scene's name, so rules that go by the name still apply. The log
        // is cleared after the change of scene, so only later calls count.
        engine.scenes.add(std::string(name), [&] { return std::make_unique<Listener>(engine, calls); });
        engine.scenes.gotoScene(name);
        calls.clear();
    }

    Popup& openPopup() {
        Popup& popup = play->engine.stage.add<IngamePausePopup>(play->game, false);
        popup.show();
        play->run(500ms);
        return popup;
    }

    bool send(std::string_view keyName, KeyPhase phase) {
        // Gives back whether a listener claimed the key.
        return play->engine.input.key.emit({.keyName = std::string(keyName), .phase = phase});
    }

    std::vector<bool> calls;
};

TEST_F(AppRules, OnlyTheReleaseOfTheBackKeyActsAndNotWhileTouchIsBlocked) {
    EXPECT_FALSE(send("left", KeyPhase::Up));
    // The press is claimed although nothing acts on it, as is a release while touch is blocked;
    // only the key "left" is passed on.
    EXPECT_TRUE(send(KeyEvent::back, KeyPhase::Down));
    play->game.toolkit.setDisableTouch(true);
    EXPECT_TRUE(send(KeyEvent::back, KeyPhase::Up));
    EXPECT_THAT(calls, IsEmpty());

    play->game.toolkit.setDisableTouch(false);
    EXPECT_TRUE(send(KeyEvent::back, KeyPhase::Up));
    EXPECT_THAT(calls, ElementsAre(false));
}

TEST_F(AppRules, TheBackKeyClosesOnlyTheTopPopupAndNeverReachesTheSceneBelowOne) {
    Popup& lower = openPopup();
    openPopup();
    pressBack();
    EXPECT_EQ(play->game.toolkit.showPopup.top(), &lower);

    // A popup without a close button stays open, so the count remains 1, and it still keeps the
    // key from the scene.
    lower.btnClose = nullptr;
    pressBack();
    EXPECT_EQ(popupCount(), 1);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(AppRules, ASuspendAlwaysSavesAndPausesOnlyAStageOrAnArena) {
    const std::pair<std::string_view, bool> scenes[] = {{sceneName::ingame, true},
                                                        {sceneName::scorpionBoss, true},
                                                        {sceneName::tutorial, false},
                                                        {sceneName::mainMenu, false}};
    for (const auto& [name, pauses] : scenes) {
        SCOPED_TRACE(name);
        enter(name);
        // Raised anew for every scene, so a save left over from the round before cannot match.
        const int stars = ++play->game.userData.getData().numCoin;
        play->suspend();
        play->resume();
        EXPECT_EQ(saved().numCoin, stars);
        // One call with `true` where the scene pauses, or else an empty log.
        EXPECT_EQ(calls, std::vector<bool>(pauses ? 1 : 0, true));
    }
}

TEST_F(AppRules, ASuspendUnderAPopupOrTheRateReminderDoesNotPause) {
    play->game.isShowingRateReminder = true;
    play->suspend();
    play->resume();
    play->game.isShowingRateReminder = false;
    openPopup();
    play->suspend();
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(AppRules, ComingBackRestoresTheFullScreenOnAndroidOnly) {
    // The count of requests runs on across both rounds, so the round without Android has to come
    // first: 0, then 1.
    for (const bool isAndroid : {false, true}) {
        play->system.pretendsAndroid = isAndroid;
        play->suspend();
        play->resume();
        EXPECT_EQ(play->system.immersiveRequests, isAndroid ? 1 : 0);
    }
}

// Built on `Launch` directly, because the `AppRules` constructor would already have passed the
// start-up that is to be interrupted.
TEST_F(Launch, ASuspendAtTheLogoDoesNotTurnAFirstInstallIntoAReturn) {
    launch();
    play->suspend();
    play->resume();
    play->passStartUp();
    EXPECT_EQ(scene(), sceneName::intro);
}

} // namespace
} // namespace kipzo
