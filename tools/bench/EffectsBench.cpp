/*
 * Times particles and skeletons on a headless simulation with blank textures. Each benchmark
 * prepares its objects first and hands only the work in question to a shared loop, which also
 * counts heap allocations through this thread's counter.
 */
#include "Allocations.hpp"
#include "effects/SpineObjectComponent.hpp"
#include "effects/particles/ParticleEngine.hpp"
#include "platform/headless/Simulation.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace kipzo {
namespace {

using benchmark::Counter;

// Both engines get this as their source of pictures. It ignores the name, so files such as
// "spark.png" need not exist.
Frame blankFrame(const std::string&) {
    struct BlankTexture : Texture {
        Size size() const override { return {32, 32}; }
    };
    return Frame::whole(std::make_shared<BlankTexture>());
}

template <class Step>
void measure(benchmark::State& state, Step step) {
    std::size_t allocations = 0;
    for (auto _ : state) {
        // The count is taken right around the step, which keeps allocations made elsewhere out of
        // the sum. The counter then divides by the iterations: 50 allocations in 100 steps show as
        // 0.5.
        const std::size_t before = allocationCount();
        step();
        allocations += allocationCount() - before;
    }
    state.counters["allocations"] = Counter(static_cast<double>(allocations), Counter::kAvgIterations);
}

/// A steady fountain, in which a sixtieth of the particles is born and dies in every step. The aim is at most
/// 40 ns a particle, however many there are, without allocations.
void particleStep(benchmark::State& state) {
    Simulation sim;
    ParticleEngine particles(sim.engine, blankFrame);
    particles.CreateParticleType("spark", {.imagePath = {"spark.png"},
                                           .inTexture = true,
                                           .velocityStart = 100,
                                           .velocityVariation = 100,
                                           .velocityChange = -1,
                                           .weight = 0.1f,
                                           .directionVariation = 360,
                                           .rotationChange = 90,
                                           .fadeOutSpeed = -1,
                                           .fadeOutDelay = 500ms,
                                           .scaleInSpeed = 0.5f,
                                           .colorChange = {0, -0.5f, -1}});
    particles.CreateEmitter("fountain", {.position = sim.engine.screen.center(), .loop = true});
    particles.AttachParticleType("fountain", "spark", static_cast<double>(state.range(0)), 1h);
    particles.StartEmitter("fountain");
    particles.StartAutoUpdate();
    // The fountain fills up before the timing, so that births and deaths balance and the number of
    // particles stays steady.
    sim.run(3s);

    measure(state, [&] { sim.step(); });
    // The flags turn the count into time per step and particle: with 10,000 particles, a step of
    // 0.4 ms shows as 40 ns. The count is read once, after the loop, and so relies on the fountain
    // being steady.
    state.counters["perParticle"] =
        Counter(particles.CountParticles(), Counter::kIsIterationInvariantRate | Counter::kInvert);
}
BENCHMARK(particleStep)->Arg(1'000)->Arg(10'000);

/// Every bone has a picture, and turns, moves and stretches on curved keys.
std::string figureWithBones(int count) {
    // Five keys over one second, with angle 0 and 20 and x 1 and 1.1 in turn. The first and last
    // key are equal, so a repeat would not jump. One list serves all three timelines, hence both
    // angle and x, y in every key.
    nlohmann::json keys;
    for (int key = 0; key <= 4; ++key)
        keys.push_back({{"time", key / 4.0},
                        {"angle", key % 2 * 20},
                        {"x", 1 + key % 2 * 0.1},
                        {"y", 1},
                        {"curve", {0.4, 0, 0.6, 1}}});
    nlohmann::json figure;
    for (int bone = 0; bone < count; ++bone) {
        const std::string name = std::to_string(bone);
        figure["bones"].push_back({{"name", name}, {"x", 10}});
        // Halving the index makes a tree in which parents are listed before their children: bones
        // 2 and 3 hang from 1, and bone 19 reaches the root through 9, 4, 2 and 1.
        if (bone > 0)
            figure["bones"].back()["parent"] = std::to_string(bone / 2);
        figure["slots"].push_back({{"name", name}, {"bone", name}, {"attachment", "part"}});
        figure["skins"]["default"][name]["part"] = {{"x", 5}};
        figure["animations"]["animation"]["bones"][name] = {
            {"rotate", keys}, {"translate", keys}, {"scale", keys}};
    }
    return figure.dump();
}

struct Figures {
    Figures() {
        sim.addResource("Spine/spine_data/figure.json", figureWithBones(20));
        spines.startCacheJson();
    }

    // Must stay above spines, which is built with this engine and has to be destroyed before it.
    Simulation sim;
    SpineObjectComponent spines{sim.engine, blankFrame};
};

/// The aim is 3 microseconds.
void skeletonStep(benchmark::State& state) {
    Figures figures;
    const auto figure = figures.spines.createSpineObject("figure");
    figure->play();
    // The figure is updated directly, without a step of the simulation, so nothing else is in the
    // time.
    measure(state, [&] { figure->updateSpine(toSeconds(frameTime)); });
}
BENCHMARK(skeletonStep);

void skeletonCreation(benchmark::State& state) {
    Figures figures;
    // The figure's data is added once, outside the loop; the time is that of making the object and
    // starting its animation.
    measure(state, [&] { figures.spines.createSpineObject("figure")->play(); });
}
BENCHMARK(skeletonCreation);

} // namespace
} // namespace kipzo
