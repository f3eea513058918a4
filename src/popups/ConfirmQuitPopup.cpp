/*
 * Describes the quit card as data and adds its two buttons, one emitting a signal and the other
 * hiding the popup.
 */
#include "popups/ConfirmQuitPopup.hpp"

namespace kipzo {

namespace {

constexpr Card quitCard{.atlas = "popupQuitTexture",
                        .keepsAtlas = true,
                        .content = {"popup_quit1_spine", "popup_quit2_spine"},
                        .offset = {4, -90},
                        .sound = "u23",
                        .loopDelay = 1500ms,
                        .buttonDelay = 500ms};

} // namespace

ConfirmQuitPopup::ConfirmQuitPopup(Game& game) : CardPopup(game, quitCard) {}

Task ConfirmQuitPopup::showButtons() {
    Button& yes = addButton("quitpopup_yes.png", {0.3f, 0.8f});
    Button& no = addButton("quitpopup_no.png", {0.7f, 0.8f});
    btnClose = no;
    co_await popInPair(yes, no, 400ms);

    // Armed after both pops have ended, so neither button takes a press while it is still growing.
    // The first choice also shuts out the other button.
    offerChoice(yes, "u24", [this] { quit.emit(); });
    offerChoice(no, "u25", [this] { hide(); });
}

} // namespace kipzo
