#pragma once

#include "toolkit/Button.hpp"

namespace kipzo {

/// Swaps its image while pressed, and reports `performAction` at the release.
class ActionButton : public Button {
public:
    struct Params {
        DisplayObjectPtr normal;
        /// Each of these two is needed once it is to be shown.
        DisplayObjectPtr active;
        DisplayObjectPtr disabled;
        Caption caption;
    };

    ActionButton(Toolkit& toolkit, Params params);

    /// Where the touch behind the latest `performAction` ended, in content coordinates.
    Vec2 releasePoint() const { return releasePoint_; }

    void onTouchIn() override;
    void onTouchOut() override;

protected:
    bool perform(const TouchEvent& event) override;
    void showEnabled() override { setDisplayState(isEnabled() ? "normal" : "disabled"); }

private:
    Vec2 releasePoint_;
};

} // namespace kipzo
