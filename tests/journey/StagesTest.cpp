#include "playtest/pilot/Pilot.hpp"
#include "scenes/ControlButtons.hpp"
#include "scenes/LevelScene.hpp"

#include <gtest/gtest.h>

namespace kipzo {
namespace {

class Stage : public testing::TestWithParam<MapRecord> {};

/// With no skill learned, and only the atlases of its own area.
TEST_P(Stage, CanBeFinishedFromAColdStart) {
    const auto stages = allStages();
    const auto next = std::next(std::ranges::find(stages, GetParam()));
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap(GetParam().key())) << playtest.system.alerts.at(0).message;
    Pilot pilot(playtest);
    ASSERT_TRUE(pilot.autoplay(10min)) << pilot.report();
    EXPECT_EQ(playtest.game.userData.getCurrentMap(), next == stages.end() ? "CompleteGame 1" : next->key());
}

INSTANTIATE_TEST_SUITE_P(Every, Stage, testing::ValuesIn(allStages()), [](const auto& stage) {
    return stage.param.name + "_" + std::to_string(stage.param.index);
});

/// The stage that teaches the glide, and the first boss, with a pad in place of the tilt and the buttons.
TEST(Stage, CanBeFinishedWithAPad) {
    for (const char* const key : {"Valley 3", "GiantFrogBoss 1"}) {
        SCOPED_TRACE(key);
        Playtest playtest;
        ASSERT_TRUE(playtest.enterMap(key)) << playtest.system.alerts.at(0).message;
        int glides = 0;
        playtest.levelScene()->groupControlButtons->pinwheelButton.onHold.connect(playtest.app,
                                                                                  [&] { ++glides; });
        Pilot pilot(playtest, Pilot::Hands::Pad);
        EXPECT_TRUE(pilot.autoplay(10min)) << pilot.report();
        EXPECT_NE(playtest.game.userData.getCurrentMap(), key);
        EXPECT_GT(glides, 0);
    }
}

} // namespace
} // namespace kipzo
