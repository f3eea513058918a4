#include "toolkit/extras/ScrollView.hpp"

#include "engine/Shapes.hpp"
#include "toolkit/Toolkit.hpp"

namespace kipzo {

namespace {

ItemBar& addBar(Group& parent, Toolkit& toolkit, bool isVertical, float gap) {
    if (isVertical)
        return parent.add<VerticalItemBar>(toolkit, ItemBarParams{.gap = gap});
    return parent.add<HorizontalItemBar>(toolkit, ItemBarParams{.gap = gap});
}

} // namespace

ScrollView::ScrollView(Toolkit& toolkit, const Setup& setup)
    : Widget(toolkit.engine), viewable(setup.viewable), dragTolerance(setup.dragTolerance), toolkit_(toolkit),
      noDeltaScroll_(setup.noDeltaScroll), itemGroupWithMask_(add<Widget>()),
      itemBar_(addBar(itemGroupWithMask_, toolkit, setup.axis == Axis::Vertical, setup.gap)),
      inputPlane_(itemGroupWithMask_.add<TouchWidget>(toolkit)),
      planeShape_(inputPlane_.add<Rectangle>(Size{1, 1})),
      axis_(setup.axis == Axis::Vertical ? &Vec2::y : &Vec2::x), noItemHandler_(setup.noItemHandler) {
    (setup.axis == Axis::Vertical ? planeShape_.anchorY : planeShape_.anchorX) = 0;
    planeShape_.isVisible = false;
    planeShape_.isHitTestable = true;
    inputPlane_.touch.connect(*this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began)
            return onPress(event);
        if (event.id != touchId_)
            return false;
        event.isOver() ? onRelease(event) : onDrag(event);
        return true;
    });
}

float ScrollView::maxOffset() const {
    const float length = Vec2{planeSize().width, planeSize().height}.*axis_;
    return std::max(0.f, length - viewable + reserved_);
}

void ScrollView::place(float target, bool noDelta) {
    const float inRange = std::clamp(target, -maxOffset(), 0.f);
    moveContent(noDelta ? inRange : (inRange + target) / 2);
    placed();
}

Transition ScrollView::glideTo(float target, Millis time, Easing easing) {
    stopMoving();
    glide_ = tween({.time = time, .easing = easing},
                   [this, from = offset(), to = std::clamp(target, -maxOffset(), 0.f)](float share) {
                       moveContent(std::lerp(from, to, share));
                   });
    return glide_;
}

std::optional<float> ScrollView::passedEnd() const {
    const float inRange = std::clamp(offset(), -maxOffset(), 0.f);
    return inRange != offset() ? std::optional(inRange) : std::nullopt;
}

void ScrollView::releaseItem(const TouchEvent& event) {
    if (touchedItem_ && touchedItem_ != holder_)
        touchedItem_->touch.emit(event);
}

void ScrollView::reserve(float origin, float length) {
    origin_ = origin;
    reserved_ = length;
    moveContent(0);
}

Size ScrollView::planeSize() const {
    return planeShape_.size;
}

void ScrollView::resizePlane(Size size) {
    planeShape_.size = size;
    // Items need not be centred on their origin.
    Vec2 middle = itemBar_.localBounds().value_or(Rect{}).center();
    middle.*axis_ = 0;
    planeShape_.setPosition(middle);
}

bool ScrollView::onPress(const TouchEvent& event) {
    // A second finger takes over from the first.
    cancelItemPress(event);
    stopMoving();
    pressed(event);
    touchId_ = event.id;
    startDrag_ = event.position().*axis_;
    startOffset_ = offset();

    // The item hears the press first: a button takes the focus, and the view needs it to see the drag.
    touchedItem_ = noItemHandler_ ? nullptr : itemAt(event.position());
    if (touchedItem_) {
        holder_ = engine().input.passOn(inputPlane_, event);
        if (const auto focused = toolkit_.currentFocusedObject[event.id];
            focused && focused.get() != &inputPlane_)
            holder_ = focused;
    }
    inputPlane_.gainFocus(event.id);
    return true;
}

void ScrollView::onDrag(const TouchEvent& event) {
    const float travel = event.position().*axis_ - startDrag_;
    dragged(event, travel);
    place(startOffset_ + travel, noDeltaScroll_);
    if (std::abs(travel) > dragTolerance)
        cancelItemPress(event);
    else if (holder_)
        holder_->touch.emit(event);
    inputPlane_.gainFocus(event.id);
}

void ScrollView::onRelease(const TouchEvent& event) {
    inputPlane_.releaseFocus();
    touchId_.reset();
    released(event);
    touchedItem_ = nullptr;
    if (const auto holder = std::exchange(holder_, nullptr))
        holder->touch.emit(event);
}

DisplayObject* ScrollView::itemAt(Vec2 point) const {
    for (std::size_t i = 0; i < itemBar_.numChildren(); ++i)
        if (itemBar_.child(i).contentBounds().contains(point))
            return &itemBar_.child(i);
    return nullptr;
}

void ScrollView::cancelItemPress(TouchEvent event) {
    constexpr float farAway = -1000;
    event.x = event.y = farAway;
    event.id = touchId_.value_or(event.id);
    for (const TouchPhase phase : {TouchPhase::Moved, TouchPhase::Cancelled}) {
        event.phase = phase;
        releaseItem(event);
        if (holder_)
            holder_->touch.emit(event);
    }
    touchedItem_ = holder_ = nullptr;
}

void ScrollView::moveContent(float offset) {
    Vec2 position;
    position.*axis_ = origin_ + offset;
    itemBar_.setPosition(position);
    inputPlane_.setPosition(position);
}

} // namespace kipzo
