/*
 * Moves a row of items sideways by finger and decides on release whether it flings, springs back
 * or rests. `pressed` starts a fresh sample, each `dragged` works out speed and direction from it,
 * and `released` uses both. Every timed move goes through `setSlideWithTime`, so `onMove` is
 * emitted when it ends.
 */
#include "toolkit/extras/SlideView.hpp"

#include "toolkit/Toolkit.hpp"

namespace kipzo {

namespace {

constexpr float pageStep = 100;
constexpr float speedToFling = 0.7f;
constexpr float flingPerSpeed = 50;
constexpr Millis flingTime = 100ms;

} // namespace

SlideView::SlideView(Toolkit& toolkit, const Params& params)
    : ScrollView(toolkit, {.axis = Axis::Horizontal,
                           .viewable = params.viewableWidth,
                           .dragTolerance = params.dragTolerance,
                           .gap = params.gap}) {
    // Only touches that the view does not hold come this far.
    inputPlane_.touch.connect(*this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Moved)
            onMove.emit();
        return true;
    });
}

DisplayObject& SlideView::addItem(DisplayObjectPtr item) {
    // Read before the item is added, so that the first item brings no gap. With a gap of 10,
    // widths of 100 and 50 widen an empty plane to 100 and then 160.
    const float gap = itemGroup().numChildren() > 0 ? itemGroup().gap : 0;
    DisplayObject& added = itemGroup().addItem(std::move(item));
    resizePlane({planeSize().width + gap + added.contentWidth(),
                 std::max(planeSize().height, added.contentHeight())});
    return added;
}

void SlideView::gotoRight() {
    slide(-pageStep * toolkit_.device.deviceScale);
}

void SlideView::gotoLeft() {
    slide(pageStep * toolkit_.device.deviceScale);
}

void SlideView::setSlideWithTime(float target, Millis time) {
    glideTo(target, time).then([this] { onMove.emit(); });
}

void SlideView::pressed(const TouchEvent& event) {
    lastSample_ = event;
    velocity_ = 0;
}

void SlideView::dragged(const TouchEvent& event, float travel) {
    onMove.emit();
    const auto elapsed = static_cast<float>((event.time - lastSample_.time).count());
    // Two events with the same time stamp count as no speed, which avoids a division by zero.
    velocity_ = elapsed > 0 ? std::abs(event.x - lastSample_.x) / elapsed : 0;
    lastSample_ = event;
    scrollDirection = -signOf(travel);
}

void SlideView::released(const TouchEvent&) {
    const int direction = scrollDirection.value_or(0);
    // The direction is opposite in sign to the travel, so subtracting it carries on the way the
    // finger went. At speed 1 and device scale 1, a drag to the left aims 50 units further left.
    if (velocity_ > speedToFling && isBetweenEnds() && direction != 0)
        setSlideWithTime(getSlide() - direction * flingPerSpeed * velocity_ * toolkit_.device.deviceScale,
                         flingTime);
    else if (const auto end = passedEnd())
        setSlideWithTime(*end, springTime);
    else
        return;
    scrollDirection.reset();
}

} // namespace kipzo
