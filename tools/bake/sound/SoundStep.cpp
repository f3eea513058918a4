/*
 * Turns the tunes and effects among the content into jobs that each write one Ogg file. bakeSounds
 * collects the tune jobs, fills an EffectBook with the lines of the effect files, makes a job of
 * each effect and only then runs them. A job carries its own copy of what it needs, plus a text of
 * its inputs that changes when they do.
 */
#include "bake/Steps.hpp"
#include "bake/sound/EffectBook.hpp"
#include "bake/sound/Studio.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace kipzo::bake {
namespace {

Path soundFile(const Path& folder, const std::string& name) {
    return folder / "sfx" / (name + ".ogg");
}

Job tuneJob(const Path& source) {
    const std::string name = source.stem();
    const std::string abc = readFile(source);
    // The name and text are captured by value, since the job runs after this function has
    // returned.
    return {.source = source,
            .inputs = fmt::format("tune 1\n{}\n{}\n{}", KIPZO_SOUND_FONT, name, abc),
            .run = [name, abc](const Path& folder) {
                writeFile(soundFile(folder, name), Studio(folder / intermediates).recordTune(abc));
            }};
}

/// With the blocks spelt out, so that changing one bakes again just the effects that use it.
std::string inputsOf(const Effect& effect) {
    std::string inputs = fmt::format("effect 1\n{}\n{}\n{}", KIPZO_SOUND_FONT, effect.name, effect.level);
    for (const Layer& layer : effect.layers) {
        inputs +=
            fmt::format("\n{} @{} *{}", fmt::join(layer.soxChain, " "), layer.delaySeconds, layer.volume);
        if (layer.phrase)
            inputs += fmt::format(" notes({} {})", layer.phrase->program, layer.phrase->notes);
    }
    return inputs;
}

Job effectJob(const Effect& effect) {
    const auto run = [effect](const Path& folder) {
        try {
            writeFile(soundFile(folder, effect.name), Studio(folder / intermediates).recordEffect(effect));
        } catch (const Error& error) {
            // Ties the message to the line that defines the effect, which the studio's own errors
            // do not mention.
            effect.definition.fail(error.what());
        }
    };
    return {.source = effect.definition.file(), .inputs = inputsOf(effect), .run = run};
}

} // namespace

void bakeSounds(Bakery& bakery) {
    // The tunes take longest, so they go first.
    std::vector<Job> jobs;
    for (const Path& source : bakery.sources("music", ".abc"))
        bakery.attempt(source, [&] { jobs.push_back(tuneJob(source)); });

    // Filled from the files before effects() is called, since an effect may use a block that a
    // later file defines.
    EffectBook book;
    for (const Path& source : bakery.sources("sounds", ".sfx")) {
        bakery.attempt(source, [&] {
            for (const Line& line : readLines(source))
                book.define(line);
        });
    }
    bakery.attempt(bakery.content() / "sounds", [&] {
        for (const Effect& effect : book.effects())
            jobs.push_back(effectJob(effect));
    });
    bakery.run(jobs);
}

} // namespace kipzo::bake
