/*
 * Keeps the names of the looks in order with a 1-based position among them; a press moves the
 * position on and reports the name.
 */
#include "toolkit/ToggleMultyStatesButton.hpp"

#include <fmt/core.h>

namespace kipzo {

ToggleMultyStatesButton::ToggleMultyStatesButton(Toolkit& toolkit, std::vector<DisplayState> cycle,
                                                 DisplayObjectPtr disabled)
    : Button(toolkit) {
    for (DisplayState& entry : cycle) {
        // The name is copied before the entry is moved away. "disabled" is not added to this list,
        // so presses never step to it.
        stateNames_.emplace_back(entry.name);
        addDisplayStates(std::move(entry));
    }
    addDisplayStates({"disabled", std::move(disabled)});
    // Throws for an empty cycle.
    setStateByIndex(1);
}

void ToggleMultyStatesButton::setStateByIndex(int index) {
    if (index < 1 || index > std::ssize(stateNames_))
        throw Error(fmt::format("Wrong toggle multy states index:{}", index));
    currentIndex_ = index;
    setDisplayState(getState());
}

bool ToggleMultyStatesButton::perform(const TouchEvent&) {
    if (!isEnabled())
        return false;
    // With three states, 1 gives 2 and 3 wraps round to 1.
    setStateByIndex(currentIndex_ % static_cast<int>(stateNames_.size()) + 1);
    toggle.emit(getState());
    return true;
}

} // namespace kipzo
