#pragma once

#include "toolkit/extras/ScrollView.hpp"

namespace kipzo {

/// A row of items that is dragged sideways, with a short fling. The origin is the middle of its left edge.
class SlideView : public ScrollView {
public:
    struct Params {
        float viewableWidth;
        float dragTolerance = 10;
        float gap = 0;
    };

    SlideView(Toolkit& toolkit, const Params& params);

    /// At every `setSlide`, which every drag calls.
    Signal<> onSlide;
    /// At every move of a finger over the view, and at the end of a timed move.
    Signal<> onMove;

    HorizontalItemBar& itemGroup() const { return static_cast<HorizontalItemBar&>(itemBar_); }
    DisplayObject& addItem(DisplayObjectPtr item);

    /// 0 shows the first item; negative values move the content left, as far as `-getMaxSlide()`.
    float getSlide() const { return offset(); }
    float getMaxSlide() const { return maxOffset(); }
    /// These four act at once, with the rubber band.
    void setSlide(float target) { place(target, false); }
    void slide(float dx) { setSlide(getSlide() + dx); }
    void gotoRight();
    void gotoLeft();
    /// The target is held within the range.
    void setSlideWithTime(float target, Millis time);

private:
    void pressed(const TouchEvent& event) override;
    void dragged(const TouchEvent& event, float travel) override;
    void released(const TouchEvent& event) override;
    void placed() override { onSlide.emit(); }

    TouchEvent lastSample_;
    /// Of the last drag step, in units per millisecond; never negative.
    float velocity_ = 0;
};

} // namespace kipzo
