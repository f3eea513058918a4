/*
 * Hops on without rest inside its range, and at either end pauses and turns before the next hop.
 */
#include "entities/enemies/GroundEnemy2.hpp"

#include <fmt/format.h>

namespace kipzo {

GroundEnemy2::GroundEnemy2(LevelMap& levelMap, const LevelNode& node) : RovingHopper(levelMap, node) {
    const float level = node.extraDatas.number("level").value_or(1);
    dam = level == 2 ? 40 : 25;
    vx = vxMax;
    vyMax = 450 * mapScale;
    ay = 800 * mapScale;
    soundDeath = "md5";
    setSkin(fmt::format("skin{}", level));
}

void GroundEnemy2::jump() {
    windUp("normal", 500ms);
}

void GroundEnemy2::thinkOnPlatform() {
    if (isPastEnd(moveRange)) {
        timer = action();
    } else {
        regainSpeed();
        jump();
    }
}

// The pause adds to the wind-up in `jump`, so it stands for 2 seconds at an end and half a second
// elsewhere.
Task GroundEnemy2::action() {
    showState("onAction", true);
    co_await wait(1500ms);
    turnBack();
    jump();
}

// A death after a fall also ends on the screen, not just one that was flung there.
void GroundEnemy2::die(Ending ending) {
    if (ending == Ending::Standing)
        onDeath({.delay = 750ms});
    else
        dieOnScreen();
}

} // namespace kipzo
