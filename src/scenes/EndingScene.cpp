/*
 * Plays the closing sequence when the scene is shown: an opening film for a fixed time, then a
 * second film with two buttons over it. celebrate drives this as a task, and showButton brings in
 * each button as a task of its own. Both buttons end in leave, which reports the choice and
 * changes the scene. The atlas is loaded in create and given back in didHide.
 */
#include "scenes/EndingScene.hpp"

#include "popups/Game.hpp"
#include "popups/PopupParts.hpp"
#include "popups/SceneNames.hpp"

namespace kipzo {

namespace {

constexpr std::string_view atlas = "endingSceneTexture";
constexpr std::string_view analyticsCategory = "Ending Scene";

constexpr Millis openingTime = 7000ms;
constexpr float buttonOffset = 150;
constexpr float buttonY = 275;

} // namespace

EndingScene::EndingScene(Game& game) : Scene(game.engine), game_(game) {}

void EndingScene::create() {
    game_.textures.loadAtlas(atlas);
}

void EndingScene::didShow() {
    game_.sounds.playSound("u43");
    game_.sounds.playBackgroundMusic("bgm11");
    game_.progress.analytics.sendEvent(analyticsCategory, "Enter scene");
    celebrate();
}

void EndingScene::didHide() {
    game_.textures.unloadAtlas(atlas);
}

SpineObject& EndingScene::addFilm(const std::string& skeleton, bool once) {
    SpineObject& film = insert(game_.effects.spines.createSpineObject(skeleton, 1.25f, true));
    film.setScale(4.f / 3);
    film.setPosition(game_.screen.center());
    film.play(once);
    film.stepInRealTime();
    return film;
}

Task EndingScene::celebrate() {
    SpineObject& opening = addFilm("completegame_onActon_spine", true);
    // The opening is taken down by this clock and not by a signal from the film, so openingTime
    // has to suit the film's length.
    co_await wait(openingTime);
    opening.remove();
    addFilm("completegame_normal_spine", false);

    // Neither call is awaited, so the two buttons zoom in together, 150 to the left and right of
    // the center.
    showButton("continue_btn.png", -buttonOffset, [this] { leave("Click continue", "u10"); });
    showButton("rate_btn.png", buttonOffset, [this] {
        game_.rateReminder.openStorePage();
        leave("Click Rate", "u11");
    });
}

// The action is taken by value because the task goes on after the caller has returned.
Task EndingScene::showButton(std::string_view frameName, float offset, Callback action) {
    Button& button = insert(newZoomButton(game_, frameName));
    button.name = frameName;
    button.setPosition({game_.screen.center().x + offset, buttonY});
    // The button takes no press until it has fully appeared, and its action is connected only
    // then.
    button.setEnabled(false);
    co_await game_.toolkit.effect.zoomInAppear(button, 500ms);
    button.setEnabled(true);
    button.performAction.connect(*this, std::move(action));
    Effect::wobble(button);
}

void EndingScene::leave(std::string_view how, std::string_view sound) {
    game_.sounds.playSound(sound);
    game_.progress.analytics.sendEvent(analyticsCategory, how);
    engine().scenes.gotoScene(sceneName::mainMenu);
}

} // namespace kipzo
