#pragma once

#include "toolkit/WidgetGroup.hpp"

namespace kipzo {

class Rectangle;

/// What the lists and the slide view share: a bar of items that is dragged along one axis, follows the finger
/// at half the distance beyond either end, and springs back. A press on an item is the item's until the
/// finger has moved farther than the drag tolerance.
class ScrollView : public Widget {
public:
    /// The length of the visible window.
    float viewable;
    float dragTolerance;
    /// 1, 0 or -1 while the content is moving.
    std::optional<int> scrollDirection;

    /// Spans the items, in front of them, and takes the touches.
    TouchWidget& inputPlane() const { return inputPlane_; }

protected:
    enum class Axis { Horizontal, Vertical };

    struct Setup {
        Axis axis;
        float viewable;
        float dragTolerance;
        float gap;
        bool noItemHandler = false;
        bool noDeltaScroll = false;
    };

    ScrollView(Toolkit& toolkit, const Setup& setup);

    virtual void pressed(const TouchEvent&) {}
    /// Before the content follows; `travel` is counted from the press.
    virtual void dragged(const TouchEvent& event, float travel) = 0;
    virtual void released(const TouchEvent& event) = 0;
    /// After every `place`.
    virtual void placed() = 0;
    /// Ends whatever moves the content by itself.
    virtual void stopMoving() { glide_.cancel(); }

    /// 0 shows the first item; the resting range is from `-maxOffset()` to 0.
    float offset() const { return itemBar_.position().*axis_ - origin_; }
    float maxOffset() const;
    bool isBetweenEnds() const { return offset() < 0 && offset() > -maxOffset(); }

    void moveContent(float offset);
    /// Beyond an end the overshoot is halved or, with `noDelta`, cut off.
    void place(float target, bool noDelta);
    /// Moves to the target, held within the range, without calling `placed`.
    Transition glideTo(float target, Millis time, Easing easing = easing::outQuad);
    /// The end that the content has been pulled beyond, if any.
    std::optional<float> passedEnd() const;

    /// Lets the item see its touch end. A widget that has consumed the press sees that in any case.
    void releaseItem(const TouchEvent& event);

    /// Starts the items after a fixed part of the window, which takes that much from it.
    void reserve(float origin, float length);

    Size planeSize() const;
    void resizePlane(Size size);

    static int signOf(float value) { return (value > 0) - (value < 0); }
    static constexpr Millis springTime = 200ms;

    Toolkit& toolkit_;
    const bool noDeltaScroll_;
    Widget& itemGroupWithMask_;
    ItemBar& itemBar_;
    TouchWidget& inputPlane_;
    Rectangle& planeShape_;

private:
    bool onPress(const TouchEvent& event);
    void onDrag(const TouchEvent& event);
    void onRelease(const TouchEvent& event);
    DisplayObject* itemAt(Vec2 point) const;
    void cancelItemPress(TouchEvent event);

    float Vec2::*const axis_;
    const bool noItemHandler_;
    float origin_ = 0;
    float reserved_ = 0;
    Transition glide_;

    std::optional<TouchId> touchId_;
    float startDrag_ = 0;
    float startOffset_ = 0;
    Ref<DisplayObject> touchedItem_;
    /// What has taken the press: the item, or a control inside it.
    Ref<DisplayObject> holder_;
};

} // namespace kipzo
