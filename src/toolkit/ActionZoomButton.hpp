#pragma once

#include "toolkit/Button.hpp"

namespace kipzo {

/// Grows while pressed, and reports `performAction` only after it has bounced back, 150 ms after the release.
class ActionZoomButton : public Button {
public:
    struct Params {
        DisplayObjectPtr normal;
        /// Without one of these two, the look stays as it is.
        DisplayObjectPtr active;
        DisplayObjectPtr disabled;
        float scale = 1;
        Caption caption;
        /// Shown at the centre only while the button is pressed.
        DisplayObjectPtr activeLabel;
        DisplayObjectPtr label;
    };

    ActionZoomButton(Toolkit& toolkit, Params params);

    Signal<> touchedIn;
    Signal<> touchedOut;
    /// At the release, when the bounce begins.
    Signal<> startPerform;
    /// In place of `performAction`, when the button was disabled during the bounce.
    Signal<> disableAction;

    Ref<Text> text;
    Ref<DisplayObject> label;

    /// Adds a text; an earlier one stays.
    void setText(const Caption& caption);
    void setLabel(DisplayObjectPtr object) { label = addCentered(std::move(object)); }
    /// For a label that is a Text.
    void setTextLabel(std::string words);

    /// Takes the present scale as the resting one, which is otherwise taken at the first press.
    void updateScale() { originScale_ = Vec2{xScale, yScale}; }

    /// During the bounce, when presses are ignored.
    bool isPerforming() const { return performing_.isRunning(); }

    bool onPress(const TouchEvent& event) override;
    void onTouchIn() override;
    void onTouchOut() override;

protected:
    bool perform(const TouchEvent& event) override;
    void showEnabled() override { showIfPresent(isEnabled() ? "normal" : "disabled"); }

private:
    struct Pose {
        float zoom;
        float alpha;
    };

    bool isReady() const { return isEnabled() && !isPerforming(); }
    void showIfPresent(std::string_view stateName);
    Transition takePose(Pose pose, Millis time);
    Task bounceTo(Pose pose, Millis riseTime, Millis settleTime);
    Task bounceAndReport();

    Ref<DisplayObject> activeLabel_;
    std::optional<Vec2> originScale_;
    Task transButton_;
    Task performing_;
};

} // namespace kipzo
