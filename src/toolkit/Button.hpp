#pragma once

#include "engine/Text.hpp"
#include "toolkit/TouchWidget.hpp"

namespace kipzo {

/// The words on a button; none when the text is empty.
struct Caption {
    std::string text;
    /// Empty is the system font.
    std::string font;
    float fontSize = 20;
    /// Each kind of button has its own default.
    std::optional<Color> textColor;
};

/// Turns a touch into `onTouchIn` at the press, `onTouchOut` when it slides off or ends, and `perform` when
/// it ends inside. A press is always consumed.
class Button : public TouchWidget {
public:
    using TouchWidget::TouchWidget;

    /// The button was used. Emitting this presses it without its own checks, as the back key does.
    Signal<> performAction;

    /// Played when the button is pressed while disabled.
    std::string disabledSound;
    /// Kept for listeners: no button plays a sound of its own when it is used.
    std::string soundFx;
    bool noSound = false;

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool isEnabled);
    void setEnabledKeepingLook(bool isEnabled) { isEnabled_ = isEnabled; }

    bool onPress(const TouchEvent& event) override;
    bool onDrag(const TouchEvent& event) override;
    bool onRelease(const TouchEvent& event) override;

    virtual void onTouchIn() {}
    virtual void onTouchOut() {}

    /// A key that stands in for a finger: its press, and its release on the button. It takes no focus.
    void pressByKey();
    void releaseByKey();

protected:
    /// True consumes the release.
    virtual bool perform(const TouchEvent&) { return false; }
    /// Shows the look that goes with `isEnabled`.
    virtual void showEnabled() {}

    /// Null for an empty caption.
    Text* addCaption(const Caption& caption, Color defaultColor);
    /// Inserts an object, if there is one, at the centre.
    DisplayObject* addCentered(DisplayObjectPtr object);
    void playDisabledSound();

private:
    bool isEnabled_ = true;
    bool isHeldByKey_ = false;
};

/// Throws when a button is made without its resting look.
DisplayObjectPtr requireNormal(DisplayObjectPtr normal);

} // namespace kipzo
