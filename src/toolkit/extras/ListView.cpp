/*
 * Adds momentum to the list. While the finger drags, a frame handler measures its speed; on
 * release that handler is dropped, and the same connection then carries the flick, unless the list
 * has passed an end and springs back.
 */
#include "toolkit/extras/ListView.hpp"

#include "engine/Shapes.hpp"
#include "toolkit/Toolkit.hpp"

namespace kipzo {

namespace {

constexpr float maxSpeed = 7;
constexpr float restingSpeed = 0.1f;
constexpr float frictionPeriod = 16;

} // namespace

ListView::ListView(Toolkit& toolkit, ListParams params) : ListBase(toolkit, std::move(params)) {
    planeShape_.isVisible = true;
    planeShape_.alpha = 0.25f;
}

void ListView::pressed(const TouchEvent&) {
    toolkit_.sounds.playSound(sounds_.pressSound);
}

void ListView::dragged(const TouchEvent& event, float travel) {
    tracker_ = contentToLocal(event.position());
    scrollDirection = signOf(travel);
    // Later drag events only move the tracker, so one handler samples it once a frame.
    if (frameStep_.isConnected())
        return;
    meter_ = {};
    frameStep_ = everyFrame([this](const FrameEvent& frame) { trackVelocity(frame); });
}

void ListView::released(const TouchEvent& event) {
    toolkit_.sounds.playSound(sounds_.releaseSound);
    frameStep_.disconnect();
    onRelease.emit();
    releaseItem(event);
    if (const auto end = passedEnd()) {
        setScrollWithTime(*end, springTime);
        scrollDirection.reset();
    } else if (isBetweenEnds() && vy_ != 0) {
        frameStep_ = everyFrame([this](const FrameEvent& frame) { extraMove(frame); });
    }
}

void ListView::stopMoving() {
    ListBase::stopMoving();
    frameStep_.disconnect();
    // Without this, a release with no new measurement could start a flick from the old speed.
    vy_ = 0;
}

void ListView::trackVelocity(const FrameEvent& frame) {
    const float limit = maxSpeed * toolkit_.device.deviceScale;
    // An empty sample leaves the last speed standing.
    if (const auto velocity = meter_.sample(frame.time, tracker_))
        vy_ = std::clamp(velocity->y, -limit, limit);
}

void ListView::extraMove(const FrameEvent& frame) {
    if (std::abs(vy_) < restingSpeed || !isBetweenEnds()) {
        stopMoving();
        scrollDirection.reset();
        return;
    }
    const auto elapsed = static_cast<float>(frame.elapsed.count());
    // Scaled by the frame's length, so the slowdown does not depend on the frame rate: after 32 ms
    // a speed of 2 becomes 2 * 0.95 * 0.95 = 1.805, and the list moves 57.76.
    vy_ *= std::pow(friction, std::floor(elapsed) / frictionPeriod);
    const float step = elapsed * vy_;
    setScroll(getScroll() + step, noDeltaScroll_);
    scrollDirection = step != 0 ? std::optional(signOf(step)) : std::nullopt;
}

} // namespace kipzo
