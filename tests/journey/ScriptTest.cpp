/*
 * Runs small text scripts through runScript and checks what they print, what they leave in the
 * game, or the Error they end in. Most tests go through outputOf, which starts a new Playtest each
 * time, so two runs have nothing in common but script and seed. The journey test keeps a Playtest
 * of its own, because it looks into the user data afterwards.
 */
#include "playtest/Script.hpp"
#include "playtest/Playtest.hpp"

#include <gmock/gmock.h>

#include <sstream>

namespace kipzo {
namespace {

std::string outputOf(const std::string& script, unsigned seed = 0) {
    Playtest playtest({.seed = seed});
    std::istringstream input(script);
    std::ostringstream output;
    runScript(playtest, input, output);
    return output.str();
}

TEST(Script, TheSameSeedPrintsTheSameBytesAndAnotherDoesNot) {
    const std::string script = "# a comment\nmap Valley 2\ntilt -0.2\ntouch down 1 798 530\nwait 900\n"
                               "touch up 1 798 530\nmonkey 8000\nstranger 600000\nstate\n";
    const std::string first = outputOf(script);
    EXPECT_THAT(first, testing::HasSubstr("\"c14\""));
    EXPECT_EQ(outputOf(script), first);
    const std::string other = outputOf(script, 1);
    // Compares the outputs from "sounds" onwards. The word has to occur in both, since substr
    // throws when find comes back with npos.
    EXPECT_NE(other.substr(other.find("sounds")), first.substr(first.find("sounds")));
}

TEST(Script, KeysAndTheStickSteerAsInTheWindow) {
    // Prints one state line for each half: first left and d held together, where d came last and
    // steers right, then the stick pushed left with both keys released.
    std::istringstream states(outputOf("map Valley 3\nwait 1600\nkey left down\nkey d down\nwait 100\nstate\n"
                                       "key d up\nkey left up\nstick -0.9\nwait 100\nstate\n"));
    std::string line;
    std::getline(states, line);
    EXPECT_THAT(line, testing::HasSubstr("\"vx\":350.0")) << "the latest key";
    std::getline(states, line);
    EXPECT_THAT(line, testing::HasSubstr("\"vx\":-350.0"));
}

TEST(Script, AStageOfTheJourneyHasTheSkillsThatTheBossesBeforeItTeach) {
    const std::vector<std::pair<std::string, std::vector<SkillKind>>> stages{
        {"GiantFrogBoss 1", {}},
        {"Valley2 1", {SkillKind::Roll}},
        {"BossPumpkin 1", {SkillKind::Roll}},
        {"Witch 1", {SkillKind::Roll, SkillKind::Foot}},
    };
    for (const auto& [key, skills] : stages) {
        Playtest playtest;
        std::istringstream input("journey " + key);
        std::ostringstream output;
        runScript(playtest, input, output);
        EXPECT_EQ(playtest.game.userData.getCurrentMap(), key);
        std::vector<SkillKind> learned;
        for (const Skill& skill : playtest.game.userData.getSkills())
            learned.push_back(skill.kind);
        // The order counts too: Roll has to come before Foot.
        EXPECT_EQ(learned, skills) << key;
    }
}

TEST(Script, ABadLineIsNamed) {
    // The valid first line makes sure that the number in the message is counted and not fixed. The
    // bad ones cover unknown words, missing, surplus and negative arguments, and a stick pushed
    // beyond its range.
    for (const char* line :
         {"jump", "wait", "wait -5", "wait 5 5", "touch sideways 0 1 1", "scene Scenes.Nowhere", "key a",
          "key sideways down", "key down", "pad trigger up", "pad a left", "stick 2"})
        EXPECT_THAT([&] { outputOf(std::string("wait 1\n") + line); },
                    testing::ThrowsMessage<Error>(testing::StartsWith("line 2: ")));
}

} // namespace
} // namespace kipzo
