/*
 * Plays the outro film with its sounds and moves on to the ending. didShow() sets up the film and
 * starts tell(), which runs the story to its end; a skip goes through onSkip() and afterSkip()
 * instead. Both ways check the same achievement and finish in leave(), which reports how the outro
 * ended.
 */
#include "scenes/OutroScene.hpp"

#include "popups/Game.hpp"
#include "popups/SceneNames.hpp"

namespace kipzo {

namespace {

constexpr std::string_view outroCategory = "Outro Scene";

constexpr std::pair<int, std::string_view> outroCues[] = {{2, "i15"}, {3, "i16"}, {4, "i17"},
                                                          {5, "i18"}, {6, "i19"}, {7, "i20"}};

} // namespace

OutroScene::OutroScene(Game& game) : StoryScene(game, {"outroTexture0"}, Hint::Steady) {}

void OutroScene::didShow() {
    game_.progress.analytics.sendEvent(outroCategory, "Enter Outro");
    showFilm({"outro_spine", "outro_enterframe", 5.f / 3, 0.7f, 0.8f});
    story_ = tell();
}

Task OutroScene::tell() {
    // Keeps touches out until the iris is open, before the film rolls.
    game_.toolkit.setDisableTouch(true, "outro");
    co_await game_.iris.reopen();
    game_.toolkit.setDisableTouch(false, "outro");

    roll();
    game_.sounds.playBackgroundMusic("bgm18");
    co_await wait(12s);
    game_.progress.achievements.checkAchievement(Achievement::IMMA_NEWBIE);
    co_await fadeOutFilm();
    leave("Complete Outro");
}

// A cue of 4 plays "i17"; a value outside the table plays nothing.
void OutroScene::onCue(int value) {
    for (const auto& [cue, effect] : outroCues)
        if (cue == value)
            game_.sounds.playSound(effect);
}

void OutroScene::onSkip() {
    // Checked here too, so skipping does not cost the player the achievement.
    game_.progress.achievements.checkAchievement(Achievement::IMMA_NEWBIE);
}

void OutroScene::afterSkip() {
    leave("Skip Outro");
}

void OutroScene::leave(std::string_view how) {
    game_.progress.analytics.sendEvent(outroCategory, how);
    engine().scenes.gotoScene(sceneName::ending);
}

} // namespace kipzo
