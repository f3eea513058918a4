/*
 * Makes one trip out and back for each activeMove(). isDisabled holds the platform still between
 * legs, and isComingback_ tells update() whether the leg ends at deltaX_ or at home.
 */
#include "entities/platforms/PlatformMove.hpp"

namespace kipzo {

PlatformMove::PlatformMove(LevelMap& levelMap, const LevelNode& node)
    : MovingPlatform(levelMap, node, 250ms), deltaX_(node.extraDatas.number("deltaX").value_or(0) * mapScale),
      velocity_(node.extraDatas.number("velocity").value_or(200) * mapScale),
      goesRightFirst_(node.extraDatas.number("factor").value_or(1) > 0) {
    if (velocity_ <= 0)
        throw Error("velocity must be above 0");
    // A landing on a slab raises no dust, whatever its level data says.
    jumpEffect.reset();
    isDisabled = true;
}

void PlatformMove::startLeg(bool isRightward) {
    playSound("p1");
    showState("onAction");
    // At a velocity of 200 and a deltaX of 400, rightward takes 2 s and leftward 1 s.
    // ControlPlatform counts on this ratio when it rearms.
    vx = isRightward ? velocity_ : -2 * velocity_;
    face(vx);
    isDisabled = false;
}

void PlatformMove::update(float dt, Millis) {
    if (isDisabled)
        return;
    x += vx * dt;
    if (!hasReached(x - initX, vx, isComingback_ ? 0 : deltaX_))
        return;
    showState("normal");
    isDisabled = true;
    // Flipped first, so the test below reads the leg to come: either the way home is due, or the
    // trip is over and x snaps to its start.
    isComingback_ = !isComingback_;
    if (isComingback_)
        after(timeDelay, [this] { startLeg(!goesRightFirst_); });
    else
        x = initX;
}

} // namespace kipzo
