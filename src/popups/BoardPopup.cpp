/*
 * Builds a popup from a layout with the board's skeleton inserted beneath it, and centres both on
 * the screen. Showing connects the skeleton to real time stepping, and hiding disconnects it once
 * the popup is down. Buttons ask takesChoices() before acting.
 */
#include "popups/BoardPopup.hpp"

#include "popups/Game.hpp"
#include "popups/PopupParts.hpp"
#include "popups/SpineStates.hpp"
#include "toolkit/ActionButton.hpp"

namespace kipzo {

BoardPopup::BoardPopup(Game& game, BoardLayout layout)
    : Popup(game.toolkit), game_(game), gui_(add<Group>().insert(loadLayout(game, layout.name, layout.file))),
      bgPopup_(gui_.insertAt(0, newSkeleton(game, "popup_spine", SkeletonScale::Default))) {
    bgPopup_.setPosition(boardCenter());
    bgPopup_.play();
    // Shifts the layout so that the board's middle falls on the parent group's origin: a board of
    // 400 by 300 puts gui_ at (-200, -150).
    gui_.setPosition(-boardCenter());
    setContent(*gui_.parent(), game.screen.center());
}

void BoardPopup::show(Callback onDone, bool noFade) {
    swaying_ = bgPopup_.stepInRealTime();
    Popup::show(std::move(onDone), noFade);
}

void BoardPopup::hide(Callback onDone, bool noFade) {
    // Runs ahead of the caller's callback, and leaves the swaying connected if showState() is set
    // by then.
    const auto rest = [this] {
        if (!showState())
            swaying_.disconnect();
    };
    Popup::hide(inTurn(rest, std::move(onDone)), noFade);
}

Vec2 BoardPopup::boardPoint(Vec2 shares) const {
    const Rect board = gui_.rect("bgHolder");
    return {shares.x * board.width(), shares.y * board.height()};
}

bool BoardPopup::takesChoices() const {
    return toolkit().showPopup.top() == this && !toolkit().isTouchBlocked();
}

void BoardPopup::addCloseButton(Callback onClosed) {
    btnClose = gui_.add<ActionButton>(
        toolkit(), ActionButton::Params{.normal = game_.textures.getSprite("close_btn.png"),
                                        .active = game_.textures.getSprite("close_btn_active.png")});
    btnClose->name = "btnClose";
    btnClose->setPosition(gui_.point("closeHolder"));
    btnClose->performAction.connect(*this, [this, onClosed] {
        // A late press is dropped here, before the sound, when another popup is on top or touch is
        // blocked.
        if (!takesChoices())
            return;
        game_.sounds.playSound("u8");
        hide(onClosed);
    });
}

} // namespace kipzo
