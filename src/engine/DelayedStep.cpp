/*
 * Puts off a step's `due` by the length of its pause: paused at 300 and resumed at 500, one due at
 * 400 becomes due at 600.
 */
#include "engine/DelayedStep.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

void DelayedStep::pause() {
    // A second pause keeps the first moment.
    if (!pausedAt)
        pausedAt = engine.now();
}

void DelayedStep::resume() {
    if (pausedAt)
        due += engine.now() - *std::exchange(pausedAt, std::nullopt);
}

void StepHandle::cancel() {
    if (DelayedStep* step = pending())
        step->end();
}

void StepHandle::pause() {
    if (DelayedStep* step = pending())
        step->pause();
}

void StepHandle::resume() {
    if (DelayedStep* step = pending())
        step->resume();
}

} // namespace kipzo
