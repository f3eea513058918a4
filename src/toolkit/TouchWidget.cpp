/*
 * Sorts touches into press, drag and release, and records which widget holds which touch. The
 * input system and the toolkit's map each keep a record of the focus, so gaining and releasing
 * update both.
 */
#include "toolkit/TouchWidget.hpp"

#include "toolkit/Toolkit.hpp"

namespace kipzo {

TouchWidget::TouchWidget(Toolkit& toolkit) : Widget(toolkit.engine), toolkit_(toolkit) {
    touch.connect(*this, [this](const TouchEvent& event) { return onTouch(event); });
}

bool TouchWidget::onTouch(const TouchEvent& event) {
    // Any touch ends the pulse that calls for attention.
    setAttention(false);
    if (event.isOver())
        return onRelease(event);
    return event.phase == TouchPhase::Began ? onPress(event) : onDrag(event);
}

void TouchWidget::gainFocus(std::optional<TouchId> id) {
    // A second finger adds its touch to the first one's, which the widget keeps.
    engine().input.setFocus(*this, id);
    isFocused_ = true;
    touchId_ = id;
    if (id)
        toolkit_.currentFocusedObject[*id] = this;
}

void TouchWidget::releaseFocus() {
    // Makes a second release do nothing.
    if (!std::exchange(isFocused_, false))
        return;
    engine().input.releaseFocus(*this);
    // Every touch it held is given back, not only the latest.
    std::erase_if(toolkit_.currentFocusedObject,
                  [this](const auto& entry) { return entry.second.get() == this; });
}

void TouchWidget::gainFocusWithTarget(DisplayObject& target, std::optional<TouchId> id) {
    engine().input.setFocus(target, id);
    // Sets the flag so that the target's own releaseFocus gets past its guard. Targets that are
    // not TouchWidgets have no such flag.
    if (auto* widget = dynamic_cast<TouchWidget*>(&target))
        widget->isFocused_ = true;
}

void TouchWidget::releaseFocusWithTarget(DisplayObject& target) {
    engine().input.releaseFocus(target);
    if (auto* widget = dynamic_cast<TouchWidget*>(&target))
        widget->isFocused_ = false;
}

// Goes through the touch signal, so its listeners run as they do for a finger.
void TouchWidget::simulateTouch() {
    constexpr TouchId noFinger = -1;
    const Rect bounds = contentBounds();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        touch.emit({phase, noFinger, bounds.left, bounds.top, bounds.left, bounds.top, engine().now()});
}

void TouchWidget::setAttention(bool isOn) {
    if (attention_.isRunning()) {
        // A cancelled pulse can stop in mid-fade, so full opacity is restored by hand.
        attention_.cancel();
        alpha = 1;
    }
    if (isOn)
        attention_ = pulse();
}

Task TouchWidget::pulse() {
    constexpr int pulses = 2;
    for (int count = 1; count <= pulses; ++count) {
        // The pause grows: 5 seconds before the first pulse, 10 before the second. With 4 seconds
        // of fading each, the whole takes about 23.
        co_await wait(count * 5s, {.isTracked = false});
        co_await Effect::fade(*this, 0.5f, 2s);
        co_await Effect::fade(*this, 1, 2s);
    }
}

} // namespace kipzo
