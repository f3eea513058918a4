/*
 * Drives a press through focus: the press takes it, sliding off gives it up, and a release counts
 * only while it is held. A key goes through onTouchIn, onTouchOut and perform without focus,
 * guarded by a flag of its own. The look and the action are left to subclasses.
 */
#include "toolkit/Button.hpp"

#include "toolkit/Toolkit.hpp"

namespace kipzo {

void Button::setEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    showEnabled();
}

bool Button::onPress(const TouchEvent& event) {
    onTouchIn();
    gainFocus(event.id);
    return true;
}

bool Button::onDrag(const TouchEvent& event) {
    // Once focus is gone, sliding back does not press the button again, and the later release is
    // ignored.
    if (isFocused() && !isWithinBounds(event.position())) {
        releaseFocus();
        onTouchOut();
    }
    return false;
}

bool Button::onRelease(const TouchEvent& event) {
    if (!isFocused())
        return false;
    // A quick finger can end outside without having moved there; the button must not stay pressed.
    const bool isInside = isWithinBounds(event.position());
    // The resting look returns before perform runs. The inside test comes earlier because a change
    // of look may alter the bounds.
    releaseFocus();
    onTouchOut();
    return isInside && perform(event);
}

void Button::pressByKey() {
    // A repeated press without a release finds the flag set and does nothing.
    if (!std::exchange(isHeldByKey_, true))
        onTouchIn();
}

void Button::releaseByKey() {
    if (!std::exchange(isHeldByKey_, false))
        return;
    onTouchOut();
    const Vec2 centre = contentBounds().center();
    perform({TouchPhase::Ended, {}, centre.x, centre.y, centre.x, centre.y, engine().now()});
}

Text* Button::addCaption(const Caption& caption, Color defaultColor) {
    if (caption.text.empty())
        return nullptr;
    return &add<Text>(caption.text, TextStyle{.font = caption.font,
                                              .size = caption.fontSize,
                                              .color = caption.textColor.value_or(defaultColor)});
}

DisplayObject* Button::addCentered(DisplayObjectPtr object) {
    if (!object)
        return nullptr;
    object->setPosition({});
    return &insert(std::move(object));
}

void Button::playDisabledSound() {
    toolkit().sounds.playSound(disabledSound);
}

DisplayObjectPtr requireNormal(DisplayObjectPtr normal) {
    if (!normal)
        throw Error("params.normal must be a display object, got nothing instead");
    return normal;
}

} // namespace kipzo
