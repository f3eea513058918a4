#pragma once

#include "toolkit/TouchWidget.hpp"

namespace kipzo {

/// A button that acts while it is held. A finger may slide on and off it any number of times.
class ActionHoldButton : public TouchWidget {
public:
    struct Params {
        DisplayObjectPtr normal;
        DisplayObjectPtr active;
        DisplayObjectPtr disabled;
    };

    ActionHoldButton(Toolkit& toolkit, Params params);

    Signal<> onHold;
    Signal<> released;
    /// After `released`, when the touch ended inside: how long it was held since the last `onHold`.
    Signal<Millis> performAction;

    bool isPressing() const { return isPressing_; }

    bool onPress(const TouchEvent& event) override;
    bool onDrag(const TouchEvent& event) override;
    bool onRelease(const TouchEvent& event) override;

    void onTouchIn();
    void onTouchOut();

    /// A key that stands in for a finger on the button. The button is held while the key or a finger holds
    /// it, and lets go when the last of them does.
    void pressByKey();
    void releaseByKey();
    bool isHeldByKey() const { return isHeldByKey_; }

private:
    void fingerIn();
    void fingerOut();

    Millis pressTime_{};
    bool isPressing_ = false;
    bool isHeldByKey_ = false;
};

} // namespace kipzo
