#include "playtest/pilot/Pilot.hpp"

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

} // namespace
} // namespace kipzo
