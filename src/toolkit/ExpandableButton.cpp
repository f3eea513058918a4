/*
 * Tells a tap from a hold with one timer. A press starts a single shot of 250 ms, which marks the
 * hold and puts a repeating timer of 150 ms in its own place. On release the timer stops and the
 * mark chooses the signal.
 */
#include "toolkit/ExpandableButton.hpp"

namespace kipzo {

namespace {

constexpr Millis holdDelay = 250ms;
constexpr Millis holdPeriod = 150ms;
constexpr float doubleZoomFactor = 1.5f;

} // namespace

ExpandableButton::ExpandableButton(Toolkit& toolkit, Params params) : Button(toolkit) {
    addDisplayState("zoomInNormal", requireNormal(std::move(params.zoomInNormal)));
    addDisplayStates(DisplayState{"zoomInActive", std::move(params.zoomInActive)},
                     DisplayState{"zoomOutNormal", std::move(params.zoomOutNormal)},
                     DisplayState{"zoomOutActive", std::move(params.zoomOutActive)});
    showLook("Normal");
}

void ExpandableButton::setZoomState(ZoomState kind) {
    // Taken at the first call so that double zooms do not build up: from a scale of 2 each gives
    // 3, not 3 and then 4.5.
    if (!originScale_)
        originScale_ = xScale;
    const bool isDouble = kind == ZoomState::DoubleZoom;
    zoom_ = isDouble ? ZoomState::ZoomIn : kind;
    showLook("Normal");
    setScale(*originScale_ * (isDouble ? doubleZoomFactor : 1));
}

void ExpandableButton::onTouchIn() {
    if (!isEnabled())
        return;
    showLook("Active");
    isHolding_ = false;
    holdTimer_.cancel();
    holdTimer_ = after(holdDelay, [this] { beginHold(); });
}

// Leaves isHolding_ as it is: Button calls this before perform, which still has to read it.
void ExpandableButton::onTouchOut() {
    // Also when it was disabled during the hold, which would otherwise repeat for ever.
    holdTimer_.cancel();
    showLook("Normal");
}

bool ExpandableButton::perform(const TouchEvent&) {
    if (!isEnabled())
        return false;
    (isHolding_ ? releaseHold : performAction).emit();
    return true;
}

void ExpandableButton::showLook(std::string_view look) {
    setDisplayState(std::string(zoom_ == ZoomState::ZoomIn ? "zoomIn" : "zoomOut").append(look));
}

// Flag and timer are set before the signal, so a listener that ends the touch also stops the
// repeats.
void ExpandableButton::beginHold() {
    isHolding_ = true;
    holdTimer_ = every(holdPeriod, [this] { onHold.emit(); });
    onBeginHold.emit();
}

} // namespace kipzo
