/*
 * Teaches steering with an animated hand and a line of text, and lets a touch close it after a
 * wait. The callback given to show runs after explain has been started; explain raises canHide_ at
 * its end, the touch handler tests it, and hide lowers it.
 */
#include "popups/TutorialPopup.hpp"

#include "popups/BlinkingPrompt.hpp"
#include "popups/Game.hpp"
#include "popups/PopupParts.hpp"
#include "popups/SpineStates.hpp"

namespace kipzo {

TutorialMovePopup::TutorialMovePopup(Game& game)
    : Popup(game.toolkit), image_(add<Group>().add<SpineStates>(game, SkeletonScale::Own)) {
    image_.addState({"tilt", "tut_hand_spine"});
    image_.setScale(1.2f);
    setContent(*image_.parent(), game.screen.center());
}

void TutorialMovePopup::show(Callback onDone, bool noFade) {
    toolkit().sounds.playSound("u14");
    Popup::show(inTurn([this] { explain(); }, std::move(onDone)), noFade);
}

void TutorialMovePopup::hide(Callback onDone, bool noFade) {
    // Lowered before the hide starts, so further touches while it is under way do not call hide
    // again.
    canHide_ = false;
    Popup::hide(removingAfter(*this, std::move(onDone)), noFade);
}

bool TutorialMovePopup::touchInputBlocker(const TouchEvent& event) {
    if (canHide_ && event.isOver())
        hide();
    return true;
}

Task TutorialMovePopup::explain() {
    image_.loop("tilt");
    const char* lesson = engine().input.hasTiltSensor()
                             ? "Tilt your device to move the Bunny"
                             : "Use A and D, the arrow keys or the stick to move the Bunny";
    // The text joins the hand's group, which is the popup's content, so both are placed together.
    image_.parent()->add<Text>(lesson, outlinedStyle(30)).y = 200;
    co_await wait(5000ms);

    // It blinks up from nothing, but must be seen from the first moment.
    add<BlinkingPrompt>("Tap to close...", 24.f, BlinkingPrompt::Start::Hidden).alpha = 1;
    canHide_ = true;
}

std::unique_ptr<Popup> creatTutorialPopup(Game& game, std::string_view kind) {
    return kind == "TutorialMove" ? std::make_unique<TutorialMovePopup>(game) : nullptr;
}

} // namespace kipzo
