/*
 * Starts each target after its own delay and rearms the switch when the slowest has had time to
 * return.
 */
#include "entities/platforms/ControlPlatform.hpp"

#include "entities/platforms/PlatformMove.hpp"

namespace kipzo {

void ControlPlatform::movePlatform() {
    Millis rearmTime = 1ms;
    for (PlatformMove* target : targets<PlatformMove>()) {
        // A leftward leg takes half of timeMove(), so both legs make 1.5 of it. With a 2 s leg and
        // a 250 ms delay, that is 3 s + 0.75 s = 3.75 s.
        rearmTime = std::max(rearmTime, 1.5 * target->timeMove() + 3 * target->timeDelay);
        target->after(target->timeDelay, [target] { target->activeMove(); });
    }
    after(rearmTime, [this] {
        isDisabled = false;
        showState("normal");
    });
}

} // namespace kipzo
