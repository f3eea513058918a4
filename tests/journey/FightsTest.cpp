/*
 * Lets a Pilot win each boss fight by actually playing it, then checks where the victory leads.
 * Three victories, three screen widths and three seeds make 27 fights. The next map and the
 * learned skill are read from the user's record and the next scene from the engine, one second
 * after the pilot has finished.
 */
#include "playtest/pilot/Pilot.hpp"
#include "popups/SceneNames.hpp"

#include <gtest/gtest.h>

namespace kipzo {
namespace {

// nextMap is the key that the record must hold after the fight, and an empty skill means that this
// boss teaches none.
struct Victory {
    std::string_view mapKey;
    std::string_view nextMap;
    std::string_view nextScene;
    std::optional<SkillKind> skill;
};

constexpr Victory victories[] = {
    {"GiantFrogBoss 1", "Valley2 1", sceneName::ingame, SkillKind::Roll},
    {"BossPumpkin 1", "Witch 1", sceneName::ingame, SkillKind::Foot},
    {"ScorpionBoss 1", "CompleteGame 1", sceneName::outro, {}},
};

/// The victory, the screen's width and the seed.
class Fight : public testing::TestWithParam<std::tuple<Victory, int, int>> {};

TEST_P(Fight, IsWonByPlayingAndItsRewardLeadsOn) {
    const auto& [victory, width, seed] = GetParam();
    // Adding the width gives every width seeds of its own: 801 to 803, 1137 to 1139 and 1401 to
    // 1403.
    Playtest playtest(
        {.pixels = {static_cast<float>(width), 640}, .seed = static_cast<unsigned>(width + seed)});
    ASSERT_TRUE(playtest.enterMap(victory.mapKey));
    Pilot pilot(playtest);
    ASSERT_TRUE(pilot.autoplay(30min)) << pilot.report();
    playtest.run(1s);

    const UserData& record = playtest.game.userData.getData();
    EXPECT_EQ(record.currentMap.key(), victory.nextMap);
    EXPECT_EQ(playtest.engine.scenes.currentName(), victory.nextScene);
    EXPECT_EQ(record.skills.empty() ? std::nullopt : std::optional(record.skills.front().kind),
              victory.skill);
}

INSTANTIATE_TEST_SUITE_P(Every, Fight,
                         testing::Combine(testing::ValuesIn(victories), testing::Values(800, 1136, 1400),
                                          testing::Values(1, 2, 3)),
                         [](const auto& fight) {
                             // Uses the map's name, not its key, because a test name must not
                             // contain the space that a key has.
                             return fmt::format("{}_{}_{}",
                                                MapRecord::fromKey(std::get<0>(fight.param).mapKey).name,
                                                std::get<1>(fight.param), std::get<2>(fight.param));
                         });

} // namespace
} // namespace kipzo
