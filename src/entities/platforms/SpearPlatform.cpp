/*
 * Runs an endless cycle, started by the constructor: 3 s up, 0.5 s down, 2 s hidden, 0.5 s up, so
 * 6 s in all. Both moves aim at places derived from initY, so no drift builds up.
 */
#include "entities/platforms/SpearPlatform.hpp"

namespace kipzo {

namespace {

constexpr Millis timeAppear = 3000ms;
constexpr Millis timeHide = 2000ms;
constexpr Millis timeMove = 500ms;

} // namespace

SpearPlatform::SpearPlatform(LevelMap& levelMap, const LevelNode& node) : Platform(levelMap, node) {
    haveSpear = true;
    dam = 20;
    cycle();
}

Task SpearPlatform::cycle() {
    for (;;) {
        co_await wait(timeAppear);
        co_await transitionTo({.y = initY + 1.2f * contentHeight(), .time = timeMove});
        co_await wait(timeHide);
        co_await transitionTo({.y = initY, .time = timeMove});
    }
}

} // namespace kipzo
