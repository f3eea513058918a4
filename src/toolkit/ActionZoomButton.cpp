/*
 * Animates a press and delays its action until the bounce is over. `transButton_` runs the
 * movement of touching in and out, `performing_` the final bounce that ends in a signal. While
 * `performing_` runs the button is not ready, so touches change nothing. The poses are multiples
 * of a resting scale, not of the present one.
 */
#include "toolkit/ActionZoomButton.hpp"

namespace kipzo {

namespace {

// A press rises for 100 ms and settles for 50, a release the other way round, so each bounce takes
// 150 ms.
constexpr Millis step = 100ms;
constexpr Millis halfStep = 50ms;
constexpr Color captionBrown = Color::fromBytes(66, 33, 11);

} // namespace

ActionZoomButton::ActionZoomButton(Toolkit& toolkit, Params params) : Button(toolkit) {
    addDisplayStates(DisplayState{"normal", std::move(params.normal)},
                     DisplayState{"active", std::move(params.active)},
                     DisplayState{"disabled", std::move(params.disabled)});
    setDisplayState("normal");
    setScale(params.scale);
    setText(params.caption);
    activeLabel_ = addCentered(std::move(params.activeLabel));
    if (activeLabel_)
        activeLabel_->isVisible = false;
    setLabel(std::move(params.label));
}

void ActionZoomButton::setText(const Caption& caption) {
    text = addCaption(caption, captionBrown);
}

void ActionZoomButton::setTextLabel(std::string words) {
    if (auto* labelText = dynamic_cast<Text*>(label.get()))
        labelText->setText(std::move(words));
}

// A press on a disabled button sounds and counts as handled; one during the bounce is swallowed
// silently.
bool ActionZoomButton::onPress(const TouchEvent& event) {
    if (isReady())
        return Button::onPress(event);
    if (!isPerforming())
        playDisabledSound();
    return true;
}

void ActionZoomButton::onTouchIn() {
    if (!isReady())
        return;
    touchedIn.emit();
    showIfPresent("active");
    // Taken once, before the first zoom. If it were taken again in mid-bounce, the button would
    // grow from press to press.
    if (!originScale_)
        updateScale();
    if (activeLabel_)
        activeLabel_->isVisible = true;
    // The old bounce has to stop first, or two would pull at the same scale and alpha.
    transButton_.cancel();
    transButton_ = bounceTo({.zoom = 1.1f, .alpha = 0.9f}, step, halfStep);
}

void ActionZoomButton::onTouchOut() {
    if (!isReady())
        return;
    touchedOut.emit();
    setDisplayState("normal");
    if (activeLabel_)
        activeLabel_->isVisible = false;
    transButton_.cancel();
    transButton_ = bounceTo({.zoom = 1, .alpha = 1}, halfStep, step);
}

bool ActionZoomButton::perform(const TouchEvent&) {
    if (!isReady())
        return false;
    transButton_.cancel();
    // Started before the signal, so listeners of `startPerform` find the button already
    // performing.
    performing_ = bounceAndReport();
    startPerform.emit();
    return true;
}

void ActionZoomButton::showIfPresent(std::string_view stateName) {
    if (hasState(stateName))
        setDisplayState(stateName);
}

Transition ActionZoomButton::takePose(Pose pose, Millis time) {
    // With a resting scale of 0.8, a zoom of 1.2 gives 0.96 and one of 1.1 gives 0.88, whatever
    // the scale is at that moment. Before any resting scale is known, the present one stands in.
    const Vec2 zoomed = originScale_.value_or(Vec2{xScale, yScale}) * pose.zoom;
    return transitionTo({.xScale = zoomed.x, .yScale = zoomed.y, .alpha = pose.alpha, .time = time});
}

// Overshoots to 1.2 on the way to the final pose, even when that is the resting size.
Task ActionZoomButton::bounceTo(Pose pose, Millis riseTime, Millis settleTime) {
    co_await takePose({.zoom = 1.2f, .alpha = 0.8f}, riseTime);
    co_await takePose(pose, settleTime);
}

Task ActionZoomButton::bounceAndReport() {
    co_await bounceTo({.zoom = 1, .alpha = 1}, halfStep, step);
    // Asked again after the wait, since the button may have been disabled during those 150 ms. One
    // of the two signals ends the bounce either way.
    if (isEnabled()) {
        setDisplayState("normal");
        performAction.emit();
    } else {
        disableAction.emit();
    }
}

} // namespace kipzo
