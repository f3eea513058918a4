/*
 * Merges a finger and a key into one hold. Focus marks the finger and `isHeldByKey_` the key; the
 * first to arrive triggers `onTouchIn` and the last to leave `onTouchOut`. With finger down, key
 * down, finger up, key up, there is one `onHold` and one `released`.
 */
#include "toolkit/ActionHoldButton.hpp"

#include "engine/Engine.hpp"
#include "toolkit/Button.hpp"

namespace kipzo {

ActionHoldButton::ActionHoldButton(Toolkit& toolkit, Params params) : TouchWidget(toolkit) {
    addDisplayState("normal", requireNormal(std::move(params.normal)));
    addDisplayStates(DisplayState{"active", std::move(params.active)},
                     DisplayState{"disabled", std::move(params.disabled)});
    setDisplayState("normal");
}

bool ActionHoldButton::onPress(const TouchEvent& event) {
    fingerIn();
    gainFocus(event.id);
    return true;
}

bool ActionHoldButton::onDrag(const TouchEvent& event) {
    const bool isInside = isWithinBounds(event.position());
    // Sliding off ends the finger's hold without `performAction`. Sliding back on counts as a new
    // press, and the hold time starts again unless the key kept the button held.
    if (isFocused() && !isInside) {
        releaseFocus();
        fingerOut();
        return false;
    }
    if (!isFocused() && isInside)
        return onPress(event);
    return true;
}

bool ActionHoldButton::onRelease(const TouchEvent& event) {
    if (!isFocused())
        return false;
    // A quick finger can end outside without having moved there; the button must not stay held.
    const bool isInside = isWithinBounds(event.position());
    releaseFocus();
    fingerOut();
    // While the key still holds the button the press is not over, and `releaseByKey` reports it
    // later.
    if (isInside && !isHeldByKey_)
        performAction.emit(engine().now() - pressTime_);
    return isInside;
}

void ActionHoldButton::pressByKey() {
    // The exchange sets the flag and also filters repeats, so a key reported down twice does not
    // restart the hold.
    if (!std::exchange(isHeldByKey_, true) && !isFocused())
        onTouchIn();
}

void ActionHoldButton::releaseByKey() {
    // Ignores a release without a press, and leaves the button held if a finger is still on it.
    if (!std::exchange(isHeldByKey_, false) || isFocused())
        return;
    onTouchOut();
    performAction.emit(engine().now() - pressTime_);
}

void ActionHoldButton::fingerIn() {
    if (!isHeldByKey_)
        onTouchIn();
}

void ActionHoldButton::fingerOut() {
    if (!isHeldByKey_)
        onTouchOut();
}

void ActionHoldButton::onTouchIn() {
    setDisplayState("active");
    pressTime_ = engine().now();
    isPressing_ = true;
    onHold.emit();
}

void ActionHoldButton::onTouchOut() {
    setDisplayState("normal");
    isPressing_ = false;
    released.emit();
}

} // namespace kipzo
