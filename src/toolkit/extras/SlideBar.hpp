#pragma once

#include "toolkit/TouchWidget.hpp"

namespace kipzo {

/// A horizontal slider whose fill shows up to the thumb.
class SlideBar : public TouchWidget {
public:
    /// All three are needed. The fill's width is the length of the track.
    struct Params {
        DisplayObjectPtr background;
        DisplayObjectPtr processBar;
        DisplayObjectPtr thumbBar;
    };

    SlideBar(Toolkit& toolkit, Params params);

    DisplayObject& background;
    DisplayObject& processBar;
    DisplayObject& thumbBar;

    /// At every press, move and `setProcess`, but not at the release.
    Signal<> onSlide;
    /// After the `onSlide` of a press.
    Signal<> pressed;

    /// From 0 to 1.
    float getProcess() const { return fraction_; }
    void setProcess(float fraction);
    /// Changes the fraction and the fill, but not the thumb.
    void setMask(float fraction);
    /// The nearest x on the track.
    float checkCoordinates(float localX) const;

    bool onPress(const TouchEvent& event) override;
    bool onDrag(const TouchEvent& event) override;
    bool onRelease(const TouchEvent& event) override;

private:
    DisplayObject& addPart(DisplayObjectPtr part);
    void moveThumb(const TouchEvent& event);

    float maxProcess_;
    float fraction_ = 0;
    bool isFocus_ = false;
};

} // namespace kipzo
