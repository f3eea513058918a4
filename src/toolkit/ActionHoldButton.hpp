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

    /// What a finger does, for a key that stands in for one.
    void onTouchIn();
    void onTouchOut();

private:
    Millis pressTime_{};
    bool isPressing_ = false;
};

} // namespace kipzo
