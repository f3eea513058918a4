#include "platform/sdl/FramePacer.hpp"

#include <algorithm>

namespace kipzo {

int FramePacer::takeSteps(Millis now) {
    nextStep_ = std::max(nextStep_, now - maxSteps * frameTime);
    // A quarter frame of slack keeps a 60 Hz display at one step a picture, despite its jitter.
    const int steps = 1 + std::max(static_cast<int>((now - nextStep_) / frameTime - 0.25), 0);
    nextStep_ += steps * frameTime;
    return steps;
}

} // namespace kipzo
