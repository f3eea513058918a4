/*
 * Switches between the button's pictures as a finger comes and goes, and signals at the release. A
 * disabled button answers a touch only with a sound and keeps its picture.
 */
#include "toolkit/ActionButton.hpp"

namespace kipzo {

ActionButton::ActionButton(Toolkit& toolkit, Params params) : Button(toolkit) {
    addDisplayState("normal", requireNormal(std::move(params.normal)));
    addDisplayStates(DisplayState{"active", std::move(params.active)},
                     DisplayState{"disabled", std::move(params.disabled)});
    addCaption(params.caption, white);
    setDisplayState("normal");
}

void ActionButton::onTouchIn() {
    if (isEnabled())
        setDisplayState("active");
    else
        playDisabledSound();
}

void ActionButton::onTouchOut() {
    if (isEnabled())
        setDisplayState("normal");
}

bool ActionButton::perform(const TouchEvent& event) {
    if (!isEnabled())
        return false;
    setDisplayState("normal");
    // Stored before the signal, so that a listener can already ask for `releasePoint`.
    releasePoint_ = event.position();
    performAction.emit();
    return true;
}

} // namespace kipzo
