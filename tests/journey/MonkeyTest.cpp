#include "playtest/Monkey.hpp"
#include "playtest/pilot/Pilot.hpp"
#include "popups/SceneNames.hpp"
#include "support/Effort.hpp"

#include <gtest/gtest.h>

namespace kipzo {
namespace {

/// A map key or a scene's name.
class AMonkey : public testing::TestWithParam<std::string> {};

TEST_P(AMonkey, CannotBreakOrStrandTheGame) {
    for (int round = 0; round < effort(); ++round) {
        SCOPED_TRACE(fmt::format("seed {}", round));
        Playtest playtest({.pixels = {round % 3 == 1   ? 800.f
                                      : round % 3 == 2 ? 1400.f
                                                       : 1136.f,
                                      640},
                           .seed = static_cast<unsigned>(round)});
        playtest.passStartUp();
        playtest.game.userData.addSkill(SkillKind::Roll);
        playtest.game.userData.addSkill(SkillKind::Foot);
        if (playtest.engine.scenes.has(GetParam()))
            playtest.engine.scenes.gotoScene(GetParam());
        else
            playtest.beginMap(GetParam());

        // By itself the monkey would never get past a stage's first gap, so the pilot takes turns with it.
        // The last turn is long enough for the watchdog to notice whatever has gone wrong before.
        Monkey monkey(playtest);
        for (int turn = 0; turn < 6; ++turn) {
            Pilot(playtest).autoplay(turn == 0 ? 12s + 3s * (round % 16) : 5s);
            playtest.game.userData.getMana(100);
            monkey.play(turn < 5 ? 4s : 45s);
        }
        for (const Alert& alert : playtest.system.alerts)
            EXPECT_FALSE(alert.message.starts_with("Cannot load")) << alert.message;
    }
}

std::vector<std::string> everyStageAndScreen() {
    std::vector<std::string> places;
    for (const MapRecord& stage : allStages())
        places.push_back(stage.key());
    for (const std::string_view scene : {sceneName::intro, sceneName::mainMenu, sceneName::selectLevel,
                                         sceneName::outro, sceneName::ending, sceneName::goblinBoss})
        places.emplace_back(scene);
    return places;
}

INSTANTIATE_TEST_SUITE_P(On, AMonkey, testing::ValuesIn(everyStageAndScreen()), [](const auto& place) {
    std::string name = place.param.substr(place.param.rfind('.') + 1);
    std::ranges::replace(name, ' ', '_');
    return name;
});

} // namespace
} // namespace kipzo
