/*
 * Checks the finished sound files against the names that the game loads, and measures each with
 * the command line tools ogginfo and sox. It reads the baked folder as it is, so the sounds have
 * to be baked before.
 */
#include "bake/Files.hpp"
#include "bake/sound/Process.hpp"
#include "toolkit/SoundNames.hpp"

#include <gmock/gmock.h>

namespace kipzo::bake {
namespace {

Path fileOf(const std::string& name) {
    return Path(KIPZO_SFX_DIR) / (name + ".ogg");
}

std::vector<std::string> loadedNames() {
    std::vector<std::string> names = soundEffectNames();
    std::ranges::copy(musicNames(), std::back_inserter(names));
    // The jingle is in neither of the two lists.
    names.emplace_back(logoJingleName);
    return names;
}

/// The first number of a row in the report of sox's `stats`.
double measure(const std::string& name, const std::string& row) {
    // The null output -n makes sox only measure, without writing a file.
    const std::string report = runProcess({"sox", fileOf(name), "-n", "stats"});
    // Parsing stops after one number, which for a stereo file is the overall value that sox prints
    // before those of the channels.
    return std::stod(report.substr(report.find(row) + row.size()));
}

TEST(BakedSounds, AreExactlyThoseTheGameLoads) {
    std::vector<std::string> baked;
    for (const Path& file : filesIn(KIPZO_SFX_DIR, ".ogg"))
        baked.push_back(file.stem());
    EXPECT_THAT(baked, testing::UnorderedElementsAreArray(loadedNames()));
    EXPECT_EQ(soundEffectNames().size(), 225u);
}

TEST(BakedSounds, AreValidAudibleAndDoNotClip) {
    for (const std::string& name : loadedNames()) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(runProcess({"ogginfo", fileOf(name)}));
        // The peak has to lie between -30 and -1 dB: loud enough to hear, with some room below
        // full scale.
        EXPECT_THAT(measure(name, "Pk lev dB"), testing::AllOf(testing::Gt(-30), testing::Lt(-1)));
    }
}

TEST(BakedSounds, HaveNoOffsetFromABrokenSweep) {
    for (const std::string& name : soundEffectNames())
        EXPECT_NEAR(measure(name, "DC offset"), 0, 0.01) << name;
}

} // namespace
} // namespace kipzo::bake
