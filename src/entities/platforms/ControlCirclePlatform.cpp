/*
 * Answers a press by starting one wake() task per target. Nothing here clears isDisabled, so the
 * switch stays pressed.
 */
#include "entities/platforms/ControlCirclePlatform.hpp"

#include "entities/platforms/MoveCirclePlatform.hpp"

namespace kipzo {

namespace {

Task wake(MoveCirclePlatform& platform) {
    co_await platform.tremble(10, 50ms);
    co_await platform.wait(250ms);
    platform.active();
}

} // namespace

void ControlCirclePlatform::movePlatform() {
    // The tasks are not awaited, so the platforms tremble together and not in turn.
    for (MoveCirclePlatform* target : targets<MoveCirclePlatform>())
        wake(*target);
}

} // namespace kipzo
