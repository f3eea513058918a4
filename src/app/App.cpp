/*
 * Sets up the engine and game for play, then routes two kinds of engine event to the current
 * scene. The constructor connects the key and system handlers and registers the scenes, so start
 * must come after it. A back press and a suspend both end in the scene's onPressBack, with false
 * for the key and true for the suspend. Open popups get in first in both cases.
 */
#include "app/App.hpp"

#include "app/SceneTable.hpp"
#include "popups/SceneNames.hpp"

namespace kipzo {

namespace {

// Matches by substring, so a new scene whose name contains "BossScene" pauses on suspend without a
// change here.
bool pausesOnSuspend(std::string_view scene) {
    return scene.find("BossScene") != std::string_view::npos ||
           scene.find("IngameScene") != std::string_view::npos;
}

std::string_view nameOf(SystemEvent event) {
    return event == SystemEvent::Suspend  ? "applicationSuspend"
           : event == SystemEvent::Resume ? "applicationResume"
                                          : "applicationExit";
}

} // namespace

App::App(Engine& engine, const OutsideServices& services) : game(engine, services) {
    goImmersive();
    game.toolkit.ui.addSupportedResolutions({"iPhone4"});
    game.toolkit.ui.loadWidgetDefinitions(
        {"ActionButton", "ActionZoomButton", "ToggleButton", "ExpandableButton"});
    engine.system.hideStatusBar();
    engine.system.keepScreenOn();
    engine.input.key.connect(*this, [this](const KeyEvent& key) { return onKey(key); });
    engine.systemEvent.connect(*this, [this](SystemEvent event) { onSystemEvent(event); });
    engine.input.enableMultitouch();
    addScenes(game);
}

// The body runs before the member game is destroyed, so the engine shuts down while the game's
// objects still exist.
App::~App() {
    game.engine.shutDown();
}

void App::start() {
    game.engine.scenes.gotoScene(sceneName::loading);
}

bool App::onKey(const KeyEvent& key) {
    if (key.keyName != KeyEvent::back)
        return false;
    // The tests short-circuit in order: blocked touch swallows the press, then a popup may take
    // it, and the scene comes last. Both phases of the key are reported as handled, but just the
    // release acts.
    if (key.phase == KeyPhase::Up && !game.toolkit.isTouchBlocked() && !game.toolkit.pressTopPopupClose())
        if (Scene* scene = game.engine.scenes.current())
            scene->onPressBack(false);
    return true;
}

void App::onSystemEvent(SystemEvent event) {
    game.engine.print("--------------------------- get system event -----------------------------");
    game.engine.print("type = {}", nameOf(event));
    if (event == SystemEvent::Resume)
        goImmersive();
    if (event != SystemEvent::Suspend)
        return;
    // Saving comes before the popup and scene tests, so a suspend saves in any scene.
    game.userData.saveData();
    if (game.toolkit.showPopup.empty() && !game.isShowingRateReminder &&
        pausesOnSuspend(game.engine.scenes.currentName()))
        game.engine.scenes.current()->onPressBack(true);
}

void App::goImmersive() {
    if (game.engine.system.isAndroid())
        game.engine.system.setImmersive();
}

} // namespace kipzo
