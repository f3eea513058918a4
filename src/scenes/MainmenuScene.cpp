/*
 * Runs the main menu from the title's entrance to the choice of the next scene. didShow() starts
 * the music and the snow and hands over to the coroutine enter(), which plays the title, makes the
 * buttons and only then connects them. The button members are therefore empty until the entrance
 * is over. Each longer change of the screen blocks touches under a label of its own, and the
 * button actions check that block before they run.
 */
#include "scenes/MainmenuScene.hpp"

#include "level/RegionBackground.hpp"
#include "popups/AreaAtlases.hpp"
#include "popups/ConfirmQuitPopup.hpp"
#include "popups/Game.hpp"
#include "popups/IngamePausePopup.hpp"
#include "popups/SceneNames.hpp"
#include "scenes/MenuButton.hpp"

namespace kipzo {

namespace {

constexpr Millis titleEntrance = 1275ms;

// The false turns off restarts, so the play button's skeletons run on through touches while those
// of the other buttons start over.
constexpr MenuButton::Look playLook{"btnPlay", "play_btn_normal_spine", "play_btn_action_spine", false};
constexpr MenuButton::Look settingLook{"btnSetting", "mainmenu_setting_btn_normal_spine",
                                       "mainmenu_setting_btn_action_spine"};
constexpr MenuButton::Look introLook{"btnIntro", "mainmenu_intro_btn_normal_spine",
                                     "mainmenu_intro_btn_action_spine"};
constexpr MenuButton::Look achieveLook{"btnAchieve", "achievement_normal_spine",
                                       "achievement_onAction_spine"};
constexpr MenuButton::Look signInLook{"btnGPlus", "gplus_normal_spine", "gplus_onAction_spine"};

// The button must already stand at its final place: `from` is only where the slide starts.
void slideIn(Button& button, Vec2 from) {
    button.transitionFrom({.x = from.x, .y = from.y, .time = 500ms, .easing = easing::outQuad});
}

} // namespace

MainmenuScene::MainmenuScene(Game& game) : Scene(game.engine), game_(game) {}

void MainmenuScene::create() {
    game_.textures.loadAtlas("mainmenuTexture");
    insert(newRegionBackground(game_)).setPosition(game_.screen.center());

    // One widget carries both title animations as display states, and showTitle() switches between
    // them by these names.
    bigTitle_ = add<Widget>();
    bigTitle_->name = "bigTitle";
    for (const auto& [stateName, skeleton] :
         {std::pair{"start", "mainmenu_start_spine"}, {"normal", "mainmenu_normal_spine"}})
        bigTitle_->addDisplayState(stateName, game_.effects.spines.createSpineObject(skeleton, 2, true));
    bigTitle_->setScale(0.55f);
    bigTitle_->setPosition({game_.screen.center().x, 0.24f * game_.screen.contentHeight});
}

void MainmenuScene::didShow() {
    game_.sounds.playBackgroundMusic("bgm22");
    insert(game_.effects.particles.createNewEffect());
    activeSnow(game_.userData.getData().setting.activeSnow);
    // Keeps the snow in step with the setting while the menu is open; the line above covers the
    // value it starts with.
    game_.snowSwitched.connect(*this, [this](bool isOn) { activeSnow(isOn); });
    enter();
}

void MainmenuScene::willHide() {
    game_.effects.particles.cleanUp();
}

void MainmenuScene::didHide() {
    // Nothing past the menu draws from it, nor from the one that its quit card keeps.
    game_.textures.unloadAtlas("mainmenuTexture");
    if (game_.textures.isLoaded("popupQuitTexture"))
        game_.textures.unloadAtlas("popupQuitTexture");
}

// The block covers the title and the play button's entrance. Nothing suspends between its release
// and attachActions(), so no frame shows buttons that are free to touch but not connected.
Task MainmenuScene::enter() {
    game_.toolkit.setDisableTouch(true, "main menu");
    showTitle("start");
    co_await wait(titleEntrance);
    showTitle("normal");
    createButtons();
    co_await game_.toolkit.effect.elasticZoom(*btnPlay_, 150ms);

    // Before the sign-in, which may answer at once and then needs the block for its own change of buttons.
    game_.toolkit.setDisableTouch(false, "main menu");
    attachActions();
    // The exchange reads and clears the flag in one step, so a later return to the menu does not
    // repeat the silent sign-in.
    if (std::exchange(game_.firstRun, false))
        signIn(true);
}

// The name must be one that create() added, since the state is then fetched as a skeleton to be
// played.
void MainmenuScene::showTitle(std::string_view stateName) {
    bigTitle_->setDisplayState(stateName);
    auto& title = bigTitle_->state<SpineObject>(stateName);
    title.play();
    title.stepInRealTime();
}

void MainmenuScene::activeSnow(bool on) {
    // The exchange stores the new value and yields the old one, so a repeated value does nothing.
    // With the flag at false, a first call with false returns here and stops no effect.
    if (std::exchange(isActivatingSnow_, on) == on)
        return;
    if (on)
        game_.effects.particles.createEffect(EffectKind::SNOW_EFFECT, {game_.screen.center().x, 0},
                                             {.rotation = 180, .loop = true});
    else
        game_.effects.particles.stopEffect(EffectKind::SNOW_EFFECT);
}

// Places the buttons by the visible area, so they keep their distance from its edges on screens of
// other proportions. Only the play button goes by the screen's centre and content height.
void MainmenuScene::createButtons() {
    const Rect visible = game_.screen.visible();
    const Vec2 corner{visible.left + 80, visible.top + 80};
    btnPlay_ =
        add<MenuButton>(game_, playLook, Vec2{game_.screen.center().x, 0.75f * game_.screen.contentHeight});
    btnSetting_ = add<MenuButton>(game_, settingLook, Vec2{visible.right - 75, visible.bottom - 75});
    btnIntro_ = add<MenuButton>(game_, introLook, Vec2{visible.left + 80, visible.bottom - 80});
    btnAchieve_ = add<MenuButton>(game_, achieveLook, corner);
    // Shares the corner with the achievements button. Both are made whatever the state of the
    // sign-in, so that showAchievementsButton() can swap them later without building anything.
    btnGPlus_ = add<MenuButton>(game_, signInLook, corner);

    // Someone signed in sees the achievements, anyone else the sign-in button. Only the one that
    // stays visible slides in, from above the top edge.
    const bool isSignedIn = game_.progress.gameNetwork.isConnect();
    (isSignedIn ? btnGPlus_ : btnAchieve_)->hide();
    slideIn(isSignedIn ? *btnAchieve_ : *btnGPlus_, {corner.x, visible.top - 50});
    slideIn(*btnSetting_, {visible.right + 75, btnSetting_->y});
    slideIn(*btnIntro_, {visible.left - 50, btnIntro_->y});
}

void MainmenuScene::attachActions() {
    // The action is copied into the connected lambda, because the callbacks passed below are
    // temporaries that end with each call.
    const auto attach = [this](Button& button, const Callback& action) {
        button.performAction.connect(*this, [this, action] {
            // A finger that rested on the button may be lifted after another choice has taken over.
            if (!game_.toolkit.isTouchBlocked() && game_.toolkit.showPopup.empty())
                action();
        });
    };
    attach(*btnPlay_, [this] { play(); });
    attach(*btnSetting_, [this] { showOptions(); });
    attach(*btnIntro_, [this] { engine().scenes.gotoScene(sceneName::intro); });
    attach(*btnAchieve_, [this] { game_.progress.gameNetwork.showListAchievements(); });
    attach(*btnGPlus_, [this] { signIn(false); });
}

Task MainmenuScene::play() {
    // Both ways lead to the world map, whose pictures are then decoded while the iris closes. A stage left
    // for the menu leaves its area's, which are never held beside them and which every way on loads anew.
    unloadAreaAtlases(game_.textures);
    // Kept in a member and not in a local, so the hold outlasts this coroutine and ends with the
    // scene at the latest.
    worldAtlases_ = game_.worldAtlases.hold();
    co_await game_.iris.close(btnPlay_->position(), Iris::onPlayButton);
    // With the game completed the player chooses a level; otherwise the scene of the current map
    // opens directly.
    engine().scenes.gotoScene(game_.userData.getIsCompleted() ? sceneName::selectLevel
                                                              : sceneOfMap(game_.userData.getCurrentMap()));
}

// The popup is made on first use and shown again afterwards, so repeated presses do not pile up
// copies.
void MainmenuScene::showOptions() {
    if (!optionPopup_)
        optionPopup_ = add<IngamePausePopup>(game_, false);
    optionPopup_->show();
}

// `silent` is true for the automatic attempt after launch and false for a press of the button.
// Without a connection nothing happens and the sign-in button stays.
void MainmenuScene::signIn(bool silent) {
    if (game_.progress.gameNetwork.checkConnection(silent))
        game_.progress.achievements.signIn(*this, [this] { showAchievementsButton(); });
}

// Shrinks the sign-in button for 500 ms, swaps the two while it is tiny, then lets the other
// appear for 500 ms. Touches stay blocked for the whole second, so neither button can be pressed
// halfway.
Task MainmenuScene::showAchievementsButton() {
    game_.toolkit.setDisableTouch(true, "signed in");
    co_await Effect::zoom(*btnGPlus_, 0.01f, 500ms, easing::inQuad);
    btnGPlus_->hide();
    btnAchieve_->show();
    co_await game_.toolkit.effect.zoomInAppear(*btnAchieve_, 500ms);
    game_.toolkit.setDisableTouch(false, "signed in");
}

// Only opens the question. The game ends when the popup emits its quit signal.
void MainmenuScene::onPressBack(bool) {
    auto& popup = add<ConfirmQuitPopup>(game_);
    popup.quit.connect(*this, [this] { quit(); });
    popup.show();
}

void MainmenuScene::quit() {
    game_.progress.analytics.sendEvent("Quit Game", game_.userData.getCurrentMap(), Analytics::defaultLabel,
                                       game_.userData.getData().numLife);
    // Saved before the exit is requested, so the record is handed over while the game still runs.
    game_.userData.saveData();
    engine().system.requestExit();
}

} // namespace kipzo
