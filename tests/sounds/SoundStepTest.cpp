/*
 * Bakes small sound sources in a folder of its own and checks the resulting files, the faults and
 * the number of jobs run. A test writes effects or tunes under content, calls bake(), and reads
 * what the last bake left in the fields. The effect book and the wave are also tested alone,
 * without files.
 */
#include "bake/Steps.hpp"
#include "bake/sound/EffectBook.hpp"
#include "bake/sound/Process.hpp"
#include "bake/sound/Wave.hpp"

#include <gmock/gmock.h>

#include <unistd.h>

namespace kipzo::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// At 120 quarter notes a minute a quarter lasts 0.5 s, so a bar of 4/4 lasts 2 s.
constexpr const char* tuneHeader = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

class SoundStep : public testing::Test {
protected:
    ~SoundStep() override { remove_all(root); }

    void write(const Path& source, const std::string& text) const {
        writeFile(root / "content" / source, text);
    }

    void bake() {
        // A new bakery for each bake, over the same folders: only the cache on disk carries over,
        // and the faults and the job count start afresh.
        Bakery bakery(
            {.content = root / "content", .resources = root / "resources", .cache = root / "cache"});
        bakeSounds(bakery);
        bakery.deliver();
        faults = bakery.faults();
        jobsRun = bakery.jobsRun();
    }

    Path baked(const std::string& name) const { return root / "resources/sfx" / (name + ".ogg"); }

    // The process number keeps test programs that run side by side out of each other's folders.
    const Path root = Path(testing::TempDir()) / ("kipzo-sounds-" + std::to_string(getpid()));
    std::vector<std::string> faults;
    int jobsRun = 0;
};

TEST(EffectBook, AppliesWhatFollowsABlockToEachOfItsLayers) {
    EffectBook book;
    // Uses the block pair before its definition on the next line. With the arguments c and e, $*
    // becomes "c e" and $2 becomes "e". What follows the block reaches both of its layers: the
    // second starts at 0.25 + 0.5 = 0.75 s with the volume 0.5 * 0.5 = 0.25, and reverse joins the
    // end of its chain. The layer after the plus stays as it is.
    book.define(Line("a.sfx", 1, "big bang: -3 pair(c e) reverse @0.5 *0.5 + synth 2 noise  # a: comment"));
    book.define(Line("a.sfx", 2, "pair = notes(8 $*) + synth 1 pluck $2 @0.25 *0.5"));

    const Effect effect = book.effects().at(0);
    EXPECT_EQ(effect.name, "big bang");
    EXPECT_EQ(effect.level, -3);
    ASSERT_EQ(effect.layers.size(), 3u);
    EXPECT_EQ(effect.layers[0].phrase.value().notes, "c e");
    EXPECT_EQ(effect.layers[0].delaySeconds, 0.5);
    EXPECT_THAT(effect.layers[1].soxChain, ElementsAre("synth", "1", "pluck", "e", "reverse"));
    EXPECT_EQ(effect.layers[1].delaySeconds, 0.75);
    EXPECT_EQ(effect.layers[1].volume, 0.25);
    EXPECT_THAT(effect.layers[2].soxChain, ElementsAre("synth", "2", "noise"));
}

TEST(Wave, FoldsTheTailOfALoopIntoItsStart) {
    // Three stereo frames and a loop of two: the third frame, 10 and 20, is added to the first, 1
    // and 2, which gives 11 and 22.
    Wave wave{.channels = 2, .samples = {1, 2, 3, 4, 10, 20}};
    wave.foldIntoLoop(2.0 / Wave::rate);
    EXPECT_THAT(wave.samples, ElementsAre(11, 22, 3, 4));
}

TEST_F(SoundStep, MakesATuneExactlyAsLongAsItsBars) {
    write("music/tune.abc", std::string(tuneHeader) + "CEGc|G2 z2|\n");
    bake();
    // Two bars of 2 s make 4 s. The rest at the end counts in full, though nothing sounds there.
    EXPECT_EQ(std::stoi(runProcess({"soxi", "-s", baked("tune")})), 4 * Wave::rate);
}

TEST_F(SoundStep, BakesOnlyWhatAChangedBlockTouchesAndAlwaysAlike) {
    const std::string effects = "a: 0 hiss + notes(12 c)\nb: 0 synth 0.1 sine 400 vol 0.5\n";
    write("sounds/all.sfx", effects + "hiss = synth 0.1 pinknoise vol 0.5");
    bake();
    // Only the block hiss changes. Effect a uses it and b does not, so one job runs.
    write("sounds/all.sfx", effects + "hiss = synth 0.2 pinknoise vol 0.5");
    bake();
    EXPECT_EQ(jobsRun, 1);

    const std::string before = readFile(baked("a"));
    // Without the cache both effects are made again, and the one with noise has to come out the
    // same to the byte.
    remove_all(root / "cache");
    bake();
    EXPECT_EQ(jobsRun, 2);
    EXPECT_TRUE(readFile(baked("a")) == before);
}

TEST_F(SoundStep, NamesTheLineOfABadEffect) {
    const std::pair<const char*, const char*> cases[] = {
        {"a 0 tone(1)", "expected 'effect:"},       {"a: loud tone(1)", "'loud' is not a number"},
        {"a: 0 toot", "unknown block 'toot'"},      {"a: 0 tone", "'tone' lacks its argument $1"},
        {"a: 0 tone(1) +", "expected a layer"},     {"a: 0 echo", "the block 'echo' is made of itself"},
        {"tone = echo", "'tone' is defined twice"}, {"a: 0 tone(1) lowpass", "sox failed"},
        {"a: 0 tone(1) vol 9", "sox WARN"},         {"a: 0 notes(8 c ^)", "abc2midi: Error"},
    };
    for (const auto& [line, fault] : cases) {
        write("sounds/bad.sfx", std::string("tone = synth $1 sine 400 vol 0.5\necho = echo\n") + line);
        bake();
        EXPECT_THAT(faults, ElementsAre(HasSubstr(std::string("bad.sfx:3: ") + fault))) << line;
    }
}

TEST_F(SoundStep, RefusesATuneThatWouldNotLoop) {
    // In turn: a middle bar with three beats of four, a second voice one bar shorter than the
    // first, and a tempo that changes midway.
    const std::pair<const char*, const char*> cases[] = {
        {"C4|CEG|C4|\n", "line-char 6"},
        {"V:1\nC4|C4|\nV:2\nE4|\n", "bad.abc: "},
        {"C4|\nQ:1/4=90\nC4|\n", "one tempo"},
    };
    for (const auto& [body, fault] : cases) {
        write("music/bad.abc", std::string(tuneHeader) + body);
        bake();
        EXPECT_THAT(faults, ElementsAre(HasSubstr(fault))) << body;
    }
}

} // namespace
} // namespace kipzo::bake
