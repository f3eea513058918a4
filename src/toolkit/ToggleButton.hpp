#pragma once

#include "toolkit/Button.hpp"

namespace kipzo {

/// An on/off switch, off at first.
class ToggleButton : public Button {
public:
    struct Params {
        DisplayObjectPtr active;
        DisplayObjectPtr inactive;
        DisplayObjectPtr disabled;
        std::string text;
        std::optional<float> fontSize;
        DisplayObjectPtr label;
    };

    ToggleButton(Toolkit& toolkit, Params params);

    /// The player has flipped the switch to that position.
    Signal<bool> toggle;

    /// Without an event.
    void setState(bool isActive);
    bool getState() const { return isActive_; }

protected:
    bool perform(const TouchEvent& event) override;
    void showEnabled() override;

private:
    bool isActive_ = false;
};

} // namespace kipzo
