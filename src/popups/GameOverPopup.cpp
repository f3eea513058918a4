/*
 * Gives the shared card popup the pictures and sounds of a lost game and two buttons, whose
 * choices go out as signals.
 */
#include "popups/GameOverPopup.hpp"

namespace kipzo {

namespace {

constexpr Card gameOverCard{.atlas = "popupsTexture",
                            .content = {"popup_failed_bg1_spine", "popup_failed_bg2_spine"},
                            .hero = {"popup_failed_kipzo_1_spine", "popup_failed_kipzo_2_spine"},
                            .offset = {2, 3},
                            .musicAtShow = "bgm13",
                            .sound = "u19",
                            .loopDelay = 3000ms};

} // namespace

GameOverPopup::GameOverPopup(Game& game) : CardPopup(game, gameOverCard) {}

Task GameOverPopup::showButtons() {
    Button& retry = addButton("level_failed_retry.png", {0.29f, 0.8f});
    Button& leave = addButton("level_failed_mainmenu.png", {0.66f, 0.8f});
    co_await popInPair(retry, leave, 500ms);

    // Reached only when both buttons have popped in, so until then a press has no choice of this
    // popup to report.
    offerChoice(retry, "u15", [this] { replay.emit(); });
    offerChoice(leave, "u16", [this] { mainmenu.emit(); });
}

} // namespace kipzo
