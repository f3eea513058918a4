#pragma once

#include "engine/Time.hpp"

namespace kipzo {

/// Says how many steps go with each picture, so that there are 60 a second on any display. Its times are
/// those of a real clock.
class FramePacer {
public:
    /// Further behind than this, the game waits for the machine instead of jumping ahead.
    static constexpr int maxSteps = 4;

    /// The next step is due at once, and the time before it is not made up for.
    void restart(Millis now) { nextStep_ = now; }

    /// At least one.
    int takeSteps(Millis now);

    Millis nextStep() const { return nextStep_; }

private:
    Millis nextStep_{};
};

} // namespace kipzo
