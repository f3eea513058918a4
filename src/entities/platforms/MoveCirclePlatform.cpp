/*
 * Moves a platform round its node by advancing an angle and computing the position afresh from it.
 * A sleeping one stands at its start angle until active() is called.
 */
#include "entities/platforms/MoveCirclePlatform.hpp"

namespace kipzo {

MoveCirclePlatform::MoveCirclePlatform(LevelMap& levelMap, const LevelNode& node)
    : Platform(levelMap, node), radius(node.extraDatas.number("radius").value_or(500)),
      angle_(toRadians(node.extraDatas.number("startRotation").value_or(0))),
      wFly_((node.extraDatas.isTrue("negative") ? -2 : 2) * pi /
            node.extraDatas.number("timeCircle").value_or(10)) {
    // A timeCircle of 0 makes the division infinite, which would ruin every later position.
    if (!std::isfinite(wFly_))
        throw Error("timeCircle must not be 0");
    canMove = true;
    isDisabled = node.extraDatas.isTrue("sleep");
    place();
}

void MoveCirclePlatform::active() {
    isDisabled = false;
    showState("onAction");
}

void MoveCirclePlatform::update(float dt, Millis) {
    if (isDisabled)
        return;
    // The remainder keeps the angle small, so it does not lose float precision over a long level.
    angle_ = std::fmod(angle_ + wFly_ * dt, 2 * pi);
    place();
}

void MoveCirclePlatform::place() {
    setPosition({initX + radius * std::cos(angle_), initY + radius * std::sin(angle_)});
}

} // namespace kipzo
