/*
 * Gives the hero a ride out and back, started by a landing. Two flags hold the state: isDisabled
 * means parked at home, isWaiting_ means resting before a leg, and update() moves the platform
 * only when both are false. setOff() begins each leg, and the end of the way back parks the
 * platform for the next landing.
 */
#include "entities/platforms/PlatformAutoMove.hpp"

namespace kipzo {

namespace {

float speedOf(const LevelData& data, std::string_view speedKey, std::string_view factorKey) {
    return data.number(speedKey).value_or(100) * mapScale * data.number(factorKey).value_or(1);
}

} // namespace

PlatformAutoMove::PlatformAutoMove(LevelMap& levelMap, const LevelNode& node)
    : MovingPlatform(levelMap, node, 1000ms),
      moveRange_(node.extraDatas.number("moveRange").value_or(150) * mapScale),
      outward_{speedOf(node.extraDatas, "vxMax", "factorX"), speedOf(node.extraDatas, "vyMax", "factorY")},
      activeSfx_(node.extraDatas.text("activeSfx")), backUpSfx_(sfx) {
    // Only x decides when a leg ends, so a ride without horizontal speed would never stop, and
    // course() would divide by 0.
    if (outward_.x == 0)
        throw Error("A ride needs a horizontal speed");
    jumpEffect = EffectKind::JUMP_BROWN_ROCK_NAME;
    isDisabled = true;
    face(node.extraDatas.number("vxMax").value_or(1));
}

void PlatformAutoMove::collision(const Contact& contact) {
    if (isDisabled && landedHero(contact)) {
        // Cleared before the delay, so landings during it start no second ride; isWaiting_ still
        // holds the platform in place.
        isDisabled = false;
        if (activeSfx_)
            playSound(*activeSfx_);
        after(timeDelay, [this] {
            sfx = backUpSfx_;
            setOff(outward_);
        });
    }
    Platform::collision(contact);
}

void PlatformAutoMove::setOff(Vec2 velocity) {
    vx = velocity.x;
    vy = velocity.y;
    face(vx);
    showState("onAction");
    isWaiting_ = false;
}

void PlatformAutoMove::update(float dt, Millis) {
    if (isDisabled || isWaiting_)
        return;
    translate(Vec2{vx, vy} * dt);
    // The speed has the sign of outward_ only on the way out. With a range of 150 and a speed of
    // 100, that leg ends at an offset of 150 and the way back, at -100, ends at 0.
    const bool isOutward = vx * outward_.x > 0;
    if (!hasReached(x - initX, vx, isOutward ? moveRange_ : 0))
        return;
    isWaiting_ = true;
    showState("normal");
    if (isOutward) {
        after(timeDelay, [this] { setOff(-outward_); });
        return;
    }
    isDisabled = true;
    // Silences the ordinary landing sound while parked, so the next starting landing plays only
    // activeSfx_. The timer in collision() restores it.
    sfx.reset();
    // Removes the overshoot of the last frame, which would otherwise add up over the rides.
    setPosition({initX, initY});
}

} // namespace kipzo
