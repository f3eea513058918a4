/*
 * Plays the logo animation with its jingle, then runs the preload on the thread that draws and
 * picks the next scene. When the animation completes, the waiting text is added and a 1 ms timer
 * calls gotoMain(). That reads the save, starts the adverts and sets the volumes before it
 * branches. Both branches call loadResource(), which blocks until it returns.
 */
#include "scenes/LoadingScene.hpp"

#include "engine/Text.hpp"
#include "popups/Game.hpp"
#include "popups/SceneNames.hpp"
#include "popups/Volumes.hpp"
#include "scenes/Preload.hpp"
#include "toolkit/SoundNames.hpp"

namespace kipzo {

namespace {

constexpr std::string_view logoAtlas = "loadingTexture";

/// How long an advert has to arrive, counted from the start of the preload.
constexpr Millis advertWait = 5000ms;

} // namespace

LoadingScene::LoadingScene(Game& game) : Scene(game.engine), game_(game) {}

void LoadingScene::create() {
    game_.textures.loadAtlas(logoAtlas);
    logo_ = insert(game_.effects.spines.createSpineObject("logo_tolvane_spine", 5.f / 3, true));
    logo_->setScale(0.6f);
    logo_->setPosition(game_.screen.center() - Vec2{0, 50});
}

void LoadingScene::didShow() {
    // Loaded here by itself, because loadResource() brings in the other sounds only after the
    // logo.
    game_.sounds.loadSound(logoJingleName);
    game_.sounds.playSound(logoJingleName);
    logo_->stepInRealTime();
    logo_->play(true).onComplete = [this](int, int) {
        add<Text>("Loading...", TextStyle{.font = screenFont, .size = 24})
            .setPosition({game_.screen.center().x, game_.screen.contentHeight - 100});
        // The text must be drawn before the preload holds the thread.
        after(1ms, [this] { gotoMain(); });
    };
}

void LoadingScene::didHide() {
    game_.textures.unloadAtlas(logoAtlas);
}

void LoadingScene::gotoMain() {
    // MainmenuScene::enter() clears this flag when it tries the silent sign-in.
    game_.firstRun = true;
    // Asked before loadData(), so the answer describes what the launch found.
    const bool isFirstInstall = !game_.userData.hasSaveFile();
    game_.userData.loadData();
    game_.progress.ads.init();
    applyVolumes(game_);
    if (isFirstInstall)
        welcomeNewPlayer();
    else
        welcomeBack();
}

void LoadingScene::welcomeNewPlayer() {
    game_.progress.analytics.sendEvent("Start Game", "Tolvane");
    game_.progress.ads.loadAds();
    loadResource(game_);
    engine().scenes.gotoScene(sceneName::intro);
}

Task LoadingScene::welcomeBack() {
    game_.progress.analytics.sendEvent("Enter Game", game_.userData.getCurrentMap(), Analytics::defaultLabel,
                                       game_.userData.getData().numLife);
    AdsComponent& ads = game_.progress.ads;
    ads.loadAds();

    // The preload counts towards the advert's time: one of 3200 ms leaves a wait of 1800 ms, one
    // of 6000 ms leaves none. An advert that is already there skips the wait.
    const Millis start = engine().system.wallClock();
    loadResource(game_);
    const Millis taken = engine().system.wallClock() - start;
    if (taken < advertWait && !ads.isLoadedInterstitial())
        co_await wait(advertWait - taken);

    // Captures the engine and not the scene, so what follows gotoScene() needs nothing of this
    // scene.
    ads.showAds(*this, [&engine = engine()] {
        engine.scenes.gotoScene(sceneName::mainMenu);
        if (engine.system.isAndroid())
            engine.system.setImmersive();
    });
}

} // namespace kipzo
