/*
 * Keeps an on/off position apart from the look on display, so that the disabled look can cover it
 * without losing it.
 */
#include "toolkit/ToggleButton.hpp"

#include "toolkit/Toolkit.hpp"

namespace kipzo {

namespace {

constexpr float defaultFontSize = 32;
constexpr Color captionGrey = Color::fromBytes(50, 50, 50);

} // namespace

ToggleButton::ToggleButton(Toolkit& toolkit, Params params) : Button(toolkit) {
    addDisplayStates(DisplayState{"active", std::move(params.active)},
                     DisplayState{"inactive", std::move(params.inactive)},
                     DisplayState{"disabled", std::move(params.disabled)});
    // A size passed in is used as it is; only the default grows with the device, to 64 at a scale
    // of 2.
    const float fontSize = params.fontSize.value_or(defaultFontSize * toolkit.device.deviceScale);
    addCaption({.text = params.text, .fontSize = fontSize}, captionGrey);
    addCentered(std::move(params.label));
    // Comes after the looks are added, as it selects one of them.
    setState(false);
}

void ToggleButton::setState(bool isActive) {
    isActive_ = isActive;
    setDisplayState(isActive ? "active" : "inactive");
}

bool ToggleButton::perform(const TouchEvent&) {
    if (!isEnabled())
        return false;
    // Flips before emitting, so a listener that calls getState sees the new position.
    setState(!isActive_);
    toggle.emit(isActive_);
    return true;
}

void ToggleButton::showEnabled() {
    if (isEnabled())
        setState(isActive_);
    else
        setDisplayState("disabled");
}

} // namespace kipzo
