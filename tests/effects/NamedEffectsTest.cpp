/*
 * Drives the named particle effects and the file-based emitters through a simulated app, and
 * checks them by counts, positions and log lines. The fixture tests create effects through a
 * component and read the outcome from the particle engine inside it; two plain tests build a
 * simulation of their own. Asking for an effect before createNewEffect() is an Error, and
 * cleanUp() ends a level, after which createNewEffect() may begin the next.
 */
#include "effects/EffectCatalogue.hpp"
#include "effects/Effects.hpp"
#include "effects/EffectsFixture.hpp"
#include "effects/particles/ParticleEngine.hpp"
#include "toolkit/Toolkit.hpp"

#include <set>

namespace kipzo {
namespace {

using enum EffectKind;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

class NamedEffectsTest : public EffectsFixture {
protected:
    ParticleComponents effects{engine, frames};
    // Initialised from effects, so it has to stay declared after it.
    ParticleEngine& particles = effects.particleEngine();
};

TEST_F(NamedEffectsTest, AnInstanceIsReusedAndStaysInItsGroup) {
    EXPECT_THROW(effects.createEffect(DEATH_NAME, {}), Error);
    effects.createNewEffect();
    EXPECT_THROW(effects.createEffect(EffectKind{27}, {}), Error);

    effects.setEffectScale(2);
    // The scale of the call is multiplied by the overall effect scale: 2 * 0.7 = 1.4.
    Group& first = effects.createEffect(DEATH_NAME, {1, 2}, {.rotation = 9, .scale = 0.7f, .isGlobal = true});
    EXPECT_EQ(particles.GetEmitterScale("death"), 1.4f);
    // This call leaves its options out. Scale falls back to 2 * 1 and rotation to 0, but the
    // reused group keeps the global parent it got the first time.
    EXPECT_EQ(&effects.createEffect(DEATH_NAME, {3, 4}), &first);
    EXPECT_EQ(particles.GetEmitterScale("death"), 2);
    EXPECT_THAT(first.position(), IsNear(3, 4));
    EXPECT_EQ(first.rotation, 0);
    EXPECT_EQ(first.parent(), effects.globalEffect.get());
}

TEST_F(NamedEffectsTest, LoopsWithDifferentSuffixesRunUntilEachIsStopped) {
    effects.createNewEffect();
    effects.createEffect(DILLO_ROLL_NAME, {400, 300}, {.loop = true, .suffix = "1"});
    effects.createEffect(DILLO_ROLL_NAME, {400, 300}, {.loop = true, .suffix = "2"});
    // Without a suffix the name matches neither loop, so both still run three seconds later.
    effects.stopEffect(DILLO_ROLL_NAME);
    sim.run(3s);
    EXPECT_EQ(particles.CountEmitters(true), 2);
    effects.stopEffect(DILLO_ROLL_NAME, "1");
    EXPECT_EQ(particles.EmitterIsActive("dilloRoll1"), false);
    EXPECT_EQ(particles.EmitterIsActive("dilloRoll2"), true);
}

TEST_F(NamedEffectsTest, LeavingALevelInAPauseLeavesTheNextOneRunning) {
    const std::size_t objects = engine.objectCount();
    const std::size_t listeners = engine.listenerCount();
    effects.createNewEffect();
    effects.pause();
    effects.pause();
    effects.createEffect(DEATH_NAME, {400, 300});
    effects.resume();
    runFrames(5);
    EXPECT_TRUE(drawn().empty());

    effects.pause();
    effects.cleanUp();
    EXPECT_EQ(engine.objectCount(), objects);
    EXPECT_EQ(engine.listenerCount(), listeners);
    // The level was left while paused and no resume() follows, so the pause must not carry over
    // into the new one.
    effects.createNewEffect();
    effects.createEffect(DEATH_NAME, {400, 300});
    runFrames(5);
    EXPECT_FALSE(drawn().empty());
}

TEST_F(NamedEffectsTest, APauseBegunWhileTheAppIsSuspendedOutlastsItsReturn) {
    effects.createNewEffect();
    effects.createEffect(DEATH_NAME, {400, 300});
    runFrames(3);
    sim.suspend();
    // The app's return below must not wake the particles, or the effect would run on through the
    // five seconds instead of waiting for resume().
    effects.pause();
    sim.resume();
    sim.run(5s);
    effects.resume();
    sim.step();
    EXPECT_EQ(particles.EmitterIsActive("death"), true);
}

TEST(EffectCatalogue, EveryTypeOfEveryEffectIsSeenWithTheCommonAtlas) {
    Simulation sim;
    Toolkit toolkit(sim.engine);
    Effects effects(toolkit);
    toolkit.textures.loadAtlas("commonTexture1");
    ParticleEngine& particles = effects.particles.particleEngine();
    for (const EffectDefinition& effect : effectCatalogue()) {
        for (const EffectStage& stage : effect.stages)
            for (const std::string& image : stage.properties.imagePath)
                EXPECT_TRUE(toolkit.textures.hasSprite(image)) << image;

        effects.particles.createNewEffect();
        effects.particles.createEffect(effect.kind, sim.engine.screen.center());
        std::set<std::string> seen;
        const auto allSeen = [&] {
            // Slots count from 1, and an empty one yields null. Names gather over many frames, so
            // types that appear one after another all count, and the set ignores repeats.
            for (int slot = 1; slot <= particles.GetMaxParticles(); ++slot)
                if (const Particle* particle = particles.GetParticle(slot);
                    particle && particle->shownAlpha() > 0.3f)
                    seen.insert(particle->PType->name);
            return seen.size() == effect.stages.size();
        };
        EXPECT_TRUE(sim.runUntil(allSeen, 2s)) << effect.name;
        effects.particles.cleanUp();
    }
}

TEST(EmitterEffects, EveryKindEmitsAndIsRemovedOnlyAfterItsLastParticle) {
    Simulation sim;
    EmittersComponent emitters(sim.engine);
    emitters.createNewEffect();
    for (int kind = 1; kind <= 5; ++kind) {
        const Ref<Emitter> emitter = emitters.createEmitter(EmitterKind{kind}, {400, 300});
        sim.run(100ms);
        EXPECT_GT(emitter->particleCount(), 5u) << kind;
        std::size_t lastCount = 0;
        // The Ref turns false once the emitter is removed, so it is tested before the count is
        // read. The comma expression stores the count and yields false, which keeps the simulation
        // running; what remains is the count from the last look before the removal.
        EXPECT_TRUE(
            sim.runUntil([&] { return !emitter || (lastCount = emitter->particleCount(), false); }, 5s));
        EXPECT_LE(lastCount, 1u) << kind;
    }
}

TEST_F(NamedEffectsTest, AnEmitterEffectFliesByItsFileAndPausesWithTheGame) {
    sim.addResource("Emitters/fx_portal_1.json", R"({"duration": 0.5, "emissionRate": 60, "maxParticles": 1,
        "particleLifespan": 1, "particleLifespanVariance": 0.25, "angle": 90, "speed": 60})");
    EmittersComponent emitters(engine);
    emitters.createNewEffect();
    emitters.resume();
    // The shortest life, 1 - 0.25 = 0.75 s, outlasts the 0.5 s of emission, so with maxParticles
    // at 1 a second particle never finds room.
    const Ref<Emitter> emitter = emitters.createEmitter(EmitterKind::PORTAL_OPEN, {400, 300});
    runFrames(11);
    emitters.pause();
    emitters.pause();
    engine.timers.pauseAll();
    sim.run(3s);
    EXPECT_EQ(emitter->particleCount(), 1u);
    // Angle 90 points down the screen, and ten full frames at 60 a second make 10. The three
    // paused seconds add nothing.
    EXPECT_THAT(emitter->contentBounds().center(), IsNear(400, 310));

    emitters.resume();
    engine.timers.resumeAll();
    runFrames(93);
    EXPECT_EQ(emitter->particleCount(), 0u);
    sim.step();
    EXPECT_FALSE(emitter);
    // The second pause() in a row prints no line of its own, hence exactly one of each.
    EXPECT_THAT(takeLog(),
                testing::AllOf(Contains("Pause emitter 1").Times(1), Contains("Resume emitter 1").Times(1)));
}

TEST_F(NamedEffectsTest, ABrokenEmitterFileGivesAnErrorThatNamesIt) {
    const auto namesTheFile = ThrowsMessage<Error>(HasSubstr("fx_enemy_hit.json"));
    for (const char* text : {"{not json", R"({"duration": 1})", R"({"duration": "long"})", "{}"}) {
        sim.addResource("Emitters/fx_enemy_hit.json", text);
        // The component is built inside the callable, so an Error from any of the three steps is
        // caught.
        const auto use = [&] {
            EmittersComponent emitters(engine);
            emitters.createNewEffect();
            emitters.createEmitter(EmitterKind::ENEMY_HIT, {});
        };
        EXPECT_THAT(use, namesTheFile) << text;
    }
}

} // namespace
} // namespace kipzo
