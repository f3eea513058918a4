/*
 * Shows one skeleton film at a time and lets two taps skip the rest. `showFilm` puts a film up,
 * `roll` sets it moving, and its cue events reach the subclass through `onCue`. The second tap
 * starts `skip`, which ends story and film and hands over to `afterSkip`. A film must have been
 * shown before `roll`, `fadeOutFilm` or a skip, as they all use `film_` unchecked.
 */
#include "scenes/StoryScene.hpp"

#include "engine/Shapes.hpp"
#include "popups/BlinkingPrompt.hpp"
#include "popups/Game.hpp"

namespace kipzo {

namespace {

constexpr float wideScreen = 900;

} // namespace

StoryScene::StoryScene(Game& game, std::vector<std::string_view> atlases, Hint hint)
    : Scene(game.engine), game_(game), atlases_(std::move(atlases)), hintKind_(hint) {}

void StoryScene::create() {
    auto& tapArea = add<Rectangle>(game_.screen.actualSize(), transparent);
    tapArea.setPosition(game_.screen.center());
    tapArea.isHitTestable = true;
    tapArea.tap.connect(*this, [this](const TapEvent&) {
        onTap();
        return true;
    });
    for (const std::string_view atlas : atlases_)
        game_.textures.loadAtlas(atlas);
}

void StoryScene::didHide() {
    for (const std::string_view atlas : atlases_)
        game_.textures.unloadAtlas(atlas);
}

void StoryScene::showFilm(const Film& film) {
    if (film_)
        film_->remove();
    // Above the tap area and below the hint.
    film_ = insertAt(
        1, game_.effects.spines.createSpineObject(std::string(film.skeleton), film.imageScale, true));
    film_->setPosition(game_.screen.center());
    film_->setScale(game_.screen.actualWidth < wideScreen ? film.narrowScale : film.wideScale);
    // The lambda keeps only a view of the cue name, so the text behind it must outlive the film.
    film_->play(true).onEvent = [this, cueEvent = film.cueEvent](int, const skeleton::Event& event) {
        if (event.name == cueEvent)
            onCue(event.intValue);
    };
}

void StoryScene::roll() {
    rolling_ = film_->stepInRealTime();
}

Transition StoryScene::fadeOutFilm() {
    return Effect::fade(*film_, 0, 1000ms);
}

// `hint_` doubles as the state: empty before the first tap, set from then on.
void StoryScene::onTap() {
    if (hint_) {
        skip();
        return;
    }
    hint_ = add<BlinkingPrompt>("Tap again to skip...", 30, BlinkingPrompt::Start::Shown);
    if (hintKind_ == Hint::Steady)
        hint_->cancelTransitions();
}

// Touches are blocked first, so that no third tap starts a second skip during the one-second fade.
// The story is cancelled before the fade, or it could go on to change the film meanwhile.
Task StoryScene::skip() {
    game_.toolkit.setDisableTouch(true, "skip");
    onSkip();
    story_.cancel();
    rolling_.disconnect();
    hint_->remove();
    co_await fadeOutFilm();
    // Before the next scene, which may put up a block of its own.
    game_.toolkit.setDisableTouch(false, "skip");
    afterSkip();
}

} // namespace kipzo
