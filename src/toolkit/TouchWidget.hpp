#pragma once

#include "toolkit/Widget.hpp"

namespace kipzo {

class Toolkit;

/// The base of every control: a widget whose touches go, by phase, to `onPress`, `onDrag` and `onRelease`.
class TouchWidget : public Widget {
public:
    explicit TouchWidget(Toolkit& toolkit);

    Toolkit& toolkit() const { return toolkit_; }

    /// A control may also connect the touches of one of its parts to this. True consumes the touch.
    bool onTouch(const TouchEvent& event);
    virtual bool onPress(const TouchEvent&) { return false; }
    virtual bool onDrag(const TouchEvent&) { return false; }
    /// For ended and cancelled touches.
    virtual bool onRelease(const TouchEvent&) { return false; }

    /// Receives the rest of that touch wherever it goes; without an id, every touch.
    void gainFocus(std::optional<TouchId> id = {});
    void releaseFocus();
    bool isFocused() const { return isFocused_; }

    /// The same for another object, which is not entered in `Toolkit::currentFocusedObject`.
    void gainFocusWithTarget(DisplayObject& target, std::optional<TouchId> id = {});
    void releaseFocusWithTarget(DisplayObject& target);

    /// A press and a release on the top-left corner.
    void simulateTouch();

    /// Blinks slowly, twice at most, until the widget is touched.
    void setAttention(bool isOn);

private:
    Task pulse();

    Toolkit& toolkit_;
    bool isFocused_ = false;
    std::optional<TouchId> touchId_;
    Task attention_;
};

} // namespace kipzo
