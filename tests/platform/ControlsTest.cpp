/*
 * Works a simulated keyboard, stick, pad and tilt sensor, and checks the lean that arrives in each
 * frame and the presses and releases that get through. The fixture answers each offered press from
 * its set of taken actions, and that answer decides whether a release follows. Keys and buttons
 * stay down between the parts of a test until they are let go of.
 */
#include "platform/headless/Simulation.hpp"

#include <gmock/gmock.h>

#include <set>

namespace kipzo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A simulation that notes each frame's tilt and every action, and takes the actions that it is told to.
struct Hands : testing::Test, Owner {
    Hands() {
        sim.engine.input.accelerometer.connect(*this, [this](const TiltEvent& tilt) { lean = tilt.yRaw; });
        // The return value says whether the press was taken. An untaken one is not noted, while
        // each release that arrives is.
        sim.engine.input.actionPressed.connect(*this, [this](Action action) {
            const bool isTaken = taken.contains(action);
            if (isTaken)
                news.push_back(fmt::format("press {}", static_cast<int>(action)));
            return isTaken;
        });
        sim.engine.input.actionReleased.connect(*this, [this](Action action) {
            news.push_back(fmt::format("release {}", static_cast<int>(action)));
        });
    }

    float leanAfterStep() {
        sim.step();
        return lean;
    }

    Simulation sim;
    float lean = 0;
    std::set<Action> taken;
    std::vector<std::string> news;
};

TEST_F(Hands, TheStickLeansOutsideItsDeadZoneOnlyAndThenWinsOverTheKeys) {
    // The lean runs against the stick and grows from 0.15 to 0.8: 0.475 gives (0.475 - 0.15) /
    // 0.65, half of the full 0.25. Beyond 0.8 it grows no more.
    const std::pair<float, float> stickToLean[] = {
        {0, 0}, {0.15f, 0}, {-0.1f, 0}, {0.475f, -0.125f}, {-0.475f, 0.125f}, {0.8f, -0.25f}, {1, -0.25f}};
    for (const auto& [stick, expected] : stickToLean) {
        SCOPED_TRACE(stick);
        sim.stick(stick);
        EXPECT_NEAR(leanAfterStep(), expected, 1e-5f);
    }

    sim.key("d", true);
    sim.stick(-1);
    EXPECT_FLOAT_EQ(leanAfterStep(), fullTilt);
    sim.stick(0.1f);
    EXPECT_FLOAT_EQ(leanAfterStep(), -1) << "the key's full lean";
    sim.key("left", true);
    EXPECT_FLOAT_EQ(leanAfterStep(), 1) << "the latest key wins";
    sim.key("left", false);
    sim.key("d", false);
    sim.padButton("dpleft", true);
    EXPECT_FLOAT_EQ(leanAfterStep(), 1);
    sim.padButton("dpleft", false);
    sim.tilt = 0.2f;
    EXPECT_FLOAT_EQ(leanAfterStep(), 0.2f) << "the sensor, once nothing else leans";
    EXPECT_THAT([&] { sim.key("no such key", true); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("no key")));
    EXPECT_THAT([&] { sim.padButton("trigger", true); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("pad")));
}

TEST_F(Hands, EachReleaseGoesWhereItsPressWentAndAnActionIsHeldUntilItsLastKeyLetsGo) {
    taken = {Action::Glide};
    // Both keys glide, so the second press and the first release go unannounced.
    sim.key("space", true);
    sim.key("w", true);
    sim.key("space", false);
    EXPECT_THAT(news, ElementsAre("press 1"));
    sim.key("w", false);
    EXPECT_THAT(news, ElementsAre("press 1", "release 1"));

    news.clear();
    taken = {Action::Confirm};
    sim.key("space", true);
    // The release still goes to Confirm, which took the press, although only Glide would be taken
    // now.
    taken = {Action::Glide};
    sim.key("space", false);
    sim.padButton("a", true);
    EXPECT_THAT(news, ElementsAre("press 4", "release 4", "press 1"));

    news.clear();
    sim.key("return", true);
    sim.key("return", false);
    sim.key("left alt", true);
    taken = {Action::Confirm};
    sim.key("return", true);
    sim.key("return", false);
    EXPECT_THAT(news, IsEmpty()) << "untaken, and then switching to full screen";

    sim.key("left alt", false);
    sim.key("s", true);
    // The pad's button is still down from the part before, so suspending has to release its glide.
    sim.suspend();
    EXPECT_THAT(news, ElementsAre("release 1")) << "the pad's glide; the dive was not taken";
}

} // namespace
} // namespace kipzo
