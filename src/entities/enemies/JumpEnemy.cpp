/*
 * Sets up a hopper with no sideways speed and fills in what a hop looks and sounds like. The base
 * class moves it, while `update` compares the vertical speed before and after that move to find
 * the top of the jump.
 */
#include "entities/enemies/JumpEnemy.hpp"

namespace kipzo {

JumpEnemy::JumpEnemy(LevelMap& levelMap, const LevelNode& node) : HoppingEnemy(levelMap, node) {
    vx = 0;
    // Scaled once, given or not. The fallback of 600 against 800 peaks after 0.75 seconds, 225
    // units up before the scale.
    vyMax = node.extraDatas.number("velocity").value_or(600) * mapScale;
    ay = 800 * mapScale;
    soundDeath = "md2";
}

void JumpEnemy::update(float dt, Millis time) {
    const bool wasRising = vy <= 0;
    HoppingEnemy::update(dt, time);
    // Negative is upwards, so this change of sign happens once a jump, at its top.
    if (wasRising && vy > 0)
        showState("onAction", true);
}

void JumpEnemy::jump() {
    windUp("normal", 400ms);
}

void JumpEnemy::stun() {
    playSound("m7");
    showState("onAttacked", true);
    // Positive, so the stun drives it down, at 900 for a take-off speed of 600.
    vy = 1.5f * vyMax;
}

void JumpEnemy::die(Ending ending) {
    if (ending == Ending::FlungAtScreen)
        dieOnScreen();
    else
        onDeath({.delay = 750ms, .noDeathState = ending == Ending::AfterFall});
}

} // namespace kipzo
