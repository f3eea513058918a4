#pragma once

#include "toolkit/TouchWidget.hpp"

namespace kipzo {

/// Items on a ring. The one at the top gets its own taps; a tap on another turns that one to the top.
class CircleMenu : public TouchWidget {
public:
    struct Params {
        /// From the origin to the items' centres.
        float radius;
        float itemWidth;
    };

    CircleMenu(Toolkit& toolkit, const Params& params);

    /// At every press.
    Signal<> startRotate;
    /// When a turn has reached its end.
    Signal<> stopRotate;

    /// Adds it behind the others and spreads all evenly. A lone item stays where it is.
    DisplayObject& addItem(DisplayObjectPtr item);

    /// In clockwise degrees from 0 up to 360. At 0 the first item is at the top.
    float angle() const { return angle_; }
    void setRotation(float value);

    /// Grows the items out of the origin.
    void showItem(Callback onDone = {});

    /// The last added item whose bounds hold that point of the content area.
    DisplayObject* findChildrenAt(Vec2 point) const;
    /// The item nearest the top.
    DisplayObject* getNearestItem() const;

    bool onPress(const TouchEvent& event) override;
    bool onDrag(const TouchEvent&) override { return isFocused(); }
    bool onRelease(const TouchEvent& event) override;

private:
    void onRemove() override;
    /// In the order of their adding.
    std::vector<DisplayObject*> items() const;
    float polarAngle(const TouchEvent& event) const;
    void turnToTop(const DisplayObject& item, Millis time);

    float radius_;
    float maxRadius_;
    Group& itemGroup_;
    float angle_ = 0;
    float oldAngle_ = 0;
    float startRotation_ = 0;
    Ref<DisplayObject> touchedItem_;
    Transition currentTransition_;
};

} // namespace kipzo
