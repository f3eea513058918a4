#pragma once

#include "toolkit/Button.hpp"

namespace kipzo {

/// Steps through any number of named looks, and from the last back to the first.
class ToggleMultyStatesButton : public Button {
public:
    ToggleMultyStatesButton(Toolkit& toolkit, std::vector<DisplayState> cycle,
                            DisplayObjectPtr disabled = {});

    /// The player has stepped to the state of that name.
    Signal<const std::string&> toggle;

    /// Shows a look without moving in the cycle.
    void setState(std::string_view stateName) { setDisplayState(stateName); }
    /// From 1. Throws for an index outside the cycle.
    void setStateByIndex(int index);
    const std::string& getState() const { return stateNames_[currentIndex_ - 1]; }

protected:
    bool perform(const TouchEvent& event) override;
    void showEnabled() override { setDisplayState(isEnabled() ? getState() : "disabled"); }

private:
    std::vector<std::string> stateNames_;
    int currentIndex_ = 1;
};

} // namespace kipzo
