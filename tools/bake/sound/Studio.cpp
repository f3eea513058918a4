/*
 * Makes sounds by running command-line tools over files in a scratch folder. An effect is recorded
 * layer by layer, mixed, trimmed and levelled; a tune goes from score to MIDI to audio, is folded
 * into a loop and levelled, and both end in encode. A layer with notes also passes through compose
 * and perform. File names in the folder are fixed, so a step overwrites the last result of its
 * kind, and calls on one Studio must not overlap.
 */
#include "bake/sound/Studio.hpp"

#include "bake/sound/Midi.hpp"
#include "bake/sound/Process.hpp"
#include "engine/Error.hpp"

#include <fmt/format.h>

#include <cstring>
#include <utility>

namespace kipzo::bake {
namespace {

using Arguments = std::vector<std::string>;

constexpr double effectDecibels = -18;
constexpr double effectWindowSeconds = 0.12;
constexpr int effectQuality = 3;
constexpr double tuneDecibels = -23;
constexpr double tuneWindowSeconds = 8;
constexpr int tuneQuality = 2;
constexpr std::size_t stereo = 2;

/// A plain note lasts 60 ms, and all are struck alike.
constexpr const char* phraseTemplate =
    "X:1\nM:none\nL:1/16\nQ:1/4=250\nK:C\n%%MIDI program {}\n%%MIDI beat 100 100 100 1\n{}\n";

// Anything printed counts as a failure, even when the program reports success.
void runQuietly(const Arguments& command) {
    if (const std::string complaint = runProcess(command); !complaint.empty())
        throw Error(complaint);
}

/// -R repeats the same noise and stream number on every run; -D leaves out the dither.
void sox(std::initializer_list<Arguments> parts) {
    Arguments command = {"sox", "-R", "-D"};
    for (const Arguments& part : parts)
        command.insert(command.end(), part.begin(), part.end());
    runQuietly(command);
}

// Raw samples have no header, so sox has to be told the type, rate and channels.
Arguments rawFile(const std::string& path, std::size_t channels) {
    return {"-t", "f32", "-r", std::to_string(Wave::rate), "-c", std::to_string(channels), path};
}

Wave readWave(const Path& path, std::size_t channels) {
    const std::string bytes = readFile(path);
    Wave wave{.channels = channels, .samples = std::vector<float>(bytes.size() / sizeof(float))};
    if (wave.samples.empty())
        throw Error("the sound is empty");
    // Copied rather than cast, since the bytes of a string need not be aligned for floats.
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

} // namespace

Studio::Studio(Path scratch) : scratch_(std::move(scratch)) {
    create_directories(scratch_);
}

// The overload with an error code reports a folder that cannot be removed without throwing; an
// exception leaving a destructor would end the program.
Studio::~Studio() {
    std::error_code ignored;
    remove_all(scratch_, ignored);
}

std::string Studio::recordEffect(const Effect& effect) const {
    Wave sum;
    for (const Layer& layer : effect.layers) {
        const Wave wave = record(layer);
        // Dividing by the peak makes `volume` the layer's peak in the mix: a peak of 0.5 at volume
        // 0.8 is scaled by 1.6 to 0.8. A silent layer would divide by zero.
        if (wave.peak() == 0)
            throw Error("a layer is silent");
        sum.mix(wave, layer.delaySeconds, layer.volume / wave.peak());
    }
    sum.trimTail();
    sum.setLoudness(effectDecibels + effect.level, effectWindowSeconds);
    return encode(sum, effectQuality);
}

std::string Studio::recordTune(const std::string& abc) const {
    const Path midi = compose(abc);
    // Taken from the score, as the recording runs on while the last notes ring.
    const double seconds = musicSeconds(readFile(midi));
    Wave wave = readWave(perform(midi), stereo);
    wave.foldIntoLoop(seconds);
    wave.setLoudness(tuneDecibels, tuneWindowSeconds);
    return encode(wave, tuneQuality);
}

Wave Studio::record(const Layer& layer) const {
    // Without notes sox starts from no input file, and the layer's chain has to make the sound
    // itself.
    Arguments input = {"-r", std::to_string(Wave::rate), "-c", "1", "-n"};
    if (layer.phrase)
        input =
            rawFile(perform(compose(fmt::format(phraseTemplate, layer.phrase->program, layer.phrase->notes))),
                    stereo);
    const Path output = scratch_ / "layer.raw";
    // A stereo performance is mixed down to one channel here.
    sox({input, rawFile(output, 1), layer.soxChain});
    return readWave(output, 1);
}

Path Studio::compose(const std::string& abc) const {
    const Path source = scratch_ / "score.abc";
    Path midi = scratch_ / "score.mid";
    writeFile(source, abc);
    // abc2midi reports success whatever it finds, and its complaints follow a greeting.
    const std::string report = runProcess({"abc2midi", source, "-o", midi});
    // npos is the largest value, so the minimum is the first word found, and npos only when
    // neither is there.
    if (const std::size_t at = std::min(report.find("Error"), report.find("Warning"));
        at != std::string::npos)
        throw Error("abc2midi: " + report.substr(at, report.find('\n', at) - at));
    return midi;
}

Path Studio::perform(const Path& midi) const {
    Path output = scratch_ / "performance.raw";
    // "-f" keeps the user's own settings out; only the instruments that play are loaded.
    runQuietly({"fluidsynth", "-niq", "-f", "/dev/null", "--chorus=0", "--reverb=1",
                "-osynth.dynamic-sample-loading=1", "-osynth.lock-memory=0", "-osynth.reverb.room-size=0.5",
                fmt::format("--sample-rate={}", Wave::rate), "-Traw", "-Ofloat", "-F", output,
                KIPZO_SOUND_FONT, midi});
    return output;
}

std::string Studio::encode(const Wave& wave, int quality) const {
    const Path input = scratch_ / "master.raw";
    const Path output = scratch_ / "master.ogg";
    writeFile(input, std::string(reinterpret_cast<const char*>(wave.samples.data()),
                                 wave.samples.size() * sizeof(float)));
    sox({rawFile(input, wave.channels), {"-C", std::to_string(quality), output}});
    return readFile(output);
}

} // namespace kipzo::bake
