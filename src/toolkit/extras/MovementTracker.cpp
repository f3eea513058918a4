/*
 * Turns touches on a rectangle into press, drag, move and release signals. A press takes the focus
 * and starts a frame handler that measures the finger's speed until the release, which reports the
 * last value. Slowing down afterwards is a separate step that the owner starts and follows by
 * reading the speed.
 */
#include "toolkit/extras/MovementTracker.hpp"

#include "engine/Engine.hpp"
#include "engine/Shapes.hpp"

namespace kipzo {

namespace {

constexpr float maxFlingSpeed = 5;
constexpr float flingEndSpeed = 0.01f;
constexpr Color red{1, 0, 0, 1};

} // namespace

MovementTracker::MovementTracker(Engine& engine, const Params& params)
    : Group(engine), receiver_(add<Rectangle>(Size{params.width.value_or(engine.screen.contentWidth),
                                                   params.height.value_or(engine.screen.contentHeight)},
                                              red)),
      tracker_(add<Rectangle>(Size{10, 10}, red)) {
    receiver_.alpha = params.debug ? 0.3f : 0;
    // Lets the receiver take touches although its alpha is 0 outside debugging.
    receiver_.isHitTestable = true;
    receiver_.touch.connect(*this, [this](const TouchEvent& event) { return onTouchReceive(event); });
    tracker_.isVisible = params.debug;
}

void MovementTracker::autoScroll() {
    slowing_.disconnect();
    slowing_ = everyFrame([this](const FrameEvent&) {
        // Applied per frame, whatever its length: from 5 at the default friction, the speed
        // reaches 0 on the 122nd frame.
        vx *= friction;
        if (std::abs(vx) >= flingEndSpeed)
            return;
        vx = 0;
        slowing_.disconnect();
    });
}

bool MovementTracker::onTouchReceive(const TouchEvent& event) {
    if (disabled)
        return false;
    // Moved before the phase is handled, because press() takes its starting x from the tracker.
    tracker_.setPosition(contentToLocal(event.position()));
    if (event.phase == TouchPhase::Began)
        press(event);
    else if (isFocused_)
        event.isOver() ? release(event) : drag(event);
    return true;
}

void MovementTracker::press(const TouchEvent& event) {
    engine().input.setFocus(receiver_, event.id);
    isFocused_ = true;
    vx = vy = 0;
    meter_ = {};
    slowing_.disconnect();
    stop();
    tracking_ = everyFrame([this](const FrameEvent& frame) { trackVelocity(frame); });
    xStart_ = tracker_.x;
    currentX_ = event.x;
    onPress.emit(event.position());
}

void MovementTracker::drag(const TouchEvent& event) {
    // Going from 100 to 112 gives a step of 12. The step is in content coordinates, the distance
    // from the press in the group's own.
    const float delta = event.x - std::exchange(currentX_, event.x);
    onDrag.emit(event.position());
    onMove.emit(delta, tracker_.x - xStart_);
}

void MovementTracker::release(const TouchEvent& event) {
    scrollTime_ = engine().now();
    stop();
    // A listener may call autoScroll() here, as nothing after it changes the speed or stops the
    // slowing.
    onRelease.emit(event.position(), vx);
    engine().input.releaseFocus(receiver_);
    isFocused_ = false;
}

void MovementTracker::trackVelocity(const FrameEvent& frame) {
    if (const auto velocity = meter_.sample(frame.time, tracker_.position())) {
        vx = std::clamp(velocity->x, -maxFlingSpeed, maxFlingSpeed);
        vy = velocity->y;
    }
}

} // namespace kipzo
