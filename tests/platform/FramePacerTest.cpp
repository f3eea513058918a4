/*
 * Simulates the game's loop against displays of many refresh rates, with a clock that the test
 * moves by hand, and counts the steps that the pacer hands out.
 */
#include "platform/sdl/FramePacer.hpp"

#include "engine/Random.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kipzo {
namespace {

struct Pace {
    int steps = 0;
    int pictures = 0;
};

/// Ten seconds of the game's loop, in which each picture waits for the display's next refresh.
Pace paceOn(double hertz) {
    const Millis refresh{1000 / hertz};
    Random jitter;
    FramePacer pacer;
    Pace pace;
    for (Millis now{}; now < 10s; ++pace.pictures) {
        pace.steps += pacer.takeSteps(now);
        // A picture takes 3ms to make and is shown at the refresh after that: at 144 hertz, one
        // begun at 0 is shown at 6.9ms.
        const Millis shown = std::ceil((now + 3ms) / refresh) * refresh;
        now = std::max(shown, pacer.nextStep()) + Millis{jitter.real(0, 2)};
    }
    return pace;
}

TEST(FramePacer, HoldsSixtyStepsASecondOnAnyDisplayAndOneAPictureOnItsOwn) {
    for (const double hertz : {20.0, 30.0, 50.0, 59.94, 60.0, 75.0, 144.0})
        EXPECT_NEAR(paceOn(hertz).steps, 600, 4) << hertz;
    EXPECT_EQ(paceOn(60).pictures, paceOn(60).steps);
}

TEST(FramePacer, AMachineThatCannotKeepUpGetsAFewStepsAPictureAndOwesNothing) {
    EXPECT_NEAR(paceOn(10).steps, 100 * FramePacer::maxSteps, FramePacer::maxSteps);

    FramePacer pacer;
    // The first call is given the cap, and the rest of the ten seconds is dropped, so one frame
    // later a single step is due.
    EXPECT_EQ(pacer.takeSteps(10s), FramePacer::maxSteps);
    EXPECT_EQ(pacer.takeSteps(10s + frameTime), 1);
}

} // namespace
} // namespace kipzo
