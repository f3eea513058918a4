/*
 * Places a line of outlined text near the bottom of the screen and fades it out and in through an
 * endless coroutine.
 */
#include "popups/BlinkingPrompt.hpp"

#include "engine/Engine.hpp"
#include "popups/PopupParts.hpp"

namespace kipzo {

BlinkingPrompt::BlinkingPrompt(Engine& engine, std::string words, float fontSize, Start start)
    : Text(engine, std::move(words), outlinedStyle(fontSize)) {
    anchorY = 1;
    setPosition({engine.screen.center().x, engine.screen.contentHeight - 20});
    alpha = start == Start::Shown ? 1 : 0;
    blink();
}

Transition BlinkingPrompt::fadeTo(float goal, Millis time, Millis delay) {
    return transitionTo(
        {.alpha = goal, .time = time, .delay = delay, .easing = goal > 0 ? easing::outQuad : easing::inQuad});
}

Task BlinkingPrompt::blink() {
    // Reads the starting alpha once, so the constructor must set it before blink(). From 1, it
    // fades to 0, then back to 1.
    for (const float rest = alpha;;) {
        co_await fadeTo(1 - rest, 500ms, 500ms);
        co_await fadeTo(rest, 1000ms, 0ms);
    }
}

} // namespace kipzo
