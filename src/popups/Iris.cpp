/*
 * Closes a round mask over the stage on a point and later opens it again, both through one
 * coroutine that moves the mask. A check on every frame keeps the movement from being paused,
 * clears the mask when a movement was cut off, and opens it when the scene has changed.
 */
#include "popups/Iris.hpp"

#include "toolkit/Toolkit.hpp"

namespace kipzo {

namespace {

constexpr float fullTurn = 359;

} // namespace

Iris::Iris(Toolkit& toolkit) : Actor(toolkit.engine), toolkit_(toolkit) {
    everyFrame([this](const FrameEvent&) { watch(); });
}

Task Iris::close(Vec2 point, IrisClosing closing) {
    if (closing.isExit)
        toolkit_.setDisableTouch(true, closing.blockReason);
    needRemoveMask_ = closing.isExit;
    toolkit_.sounds.playSound(closing.sound);

    const std::string file = toolkit_.device.imagePath("circle_mask.png");
    Mask& mask = engine().stage.setMask(Mask::image(engine().graphics.loadMask(file)));
    const Screen& screen = engine().screen;
    // With a reach of 2, a longer side of 480 and a mask 256 wide, the open scale is 2 * 480 / 256
    // = 3.75.
    openScale_ = closing.reach * std::max(screen.actualWidth, screen.actualHeight) / mask.size.width;
    mask.x = point.x;
    mask.y = point.y;
    mask.xScale = mask.yScale = openScale_;
    isUp_ = true;

    movement_.cancel();
    return movement_ = moveMask({.maskScale = closing.endScale,
                                 .maskRotation = fullTurn,
                                 .time = closing.time,
                                 .delay = closing.delay,
                                 .easing = easing::outQuad});
}

Task Iris::open(std::optional<Vec2> point) {
    if (!isUp_)
        co_return;
    needRemoveMask_ = false;
    toolkit_.sounds.playSound("u21");

    Mask& mask = *engine().stage.mask();
    // Closing ended at the full turn, so without this reset the opening would not rotate.
    mask.rotation = 0;
    if (point) {
        mask.x = point->x;
        mask.y = point->y;
    }

    movement_.cancel();
    movement_ = moveMask({.maskScale = openScale_,
                          .maskRotation = fullTurn,
                          .time = 1000ms,
                          .delay = 1ms,
                          .easing = easing::inQuad});
    co_await movement_;
    clear();
}

Task Iris::moveMask(TransitionParams params) {
    // Opening passes through here too and renews the scene, so the frame check does not start it
    // again and again.
    scene_ = engine().scenes.current();
    isMoving_ = true;
    maskTransition_ = engine().stage.transitionTo(params);
    co_await maskTransition_;
    isMoving_ = false;
}

void Iris::watch() {
    if (!isUp_)
        return;
    // A level's pause would hold it half shut, over the popup that ends the pause.
    maskTransition_.resume();
    // The flag falls only at the regular end of a movement. Still set with no task running, it
    // means that the movement was cancelled.
    if (isMoving_ && !movement_.isRunning())
        clear();
    else if (scene_.get() != engine().scenes.current())
        open();
}

void Iris::clear() {
    engine().stage.clearMask();
    isUp_ = isMoving_ = needRemoveMask_ = false;
}

} // namespace kipzo
