/*
 * Checks the particle engine frame by frame against positions, counts and log lines. A typical
 * test makes an emitter with one particle type, bursts it, steps the simulation and reads the
 * particles back by slot or by the pictures drawn; make() gives type, emitter and picture one
 * name, so a picture tells where it came from. A frame is a sixtieth of a second, but the first
 * step after the engine's clock starts is one millisecond long. The expected numbers rest on this,
 * so an added or dropped step shifts them.
 */
#include "effects/particles/ParticleEngine.hpp"
#include "effects/EffectsFixture.hpp"

#include <fmt/format.h>

namespace kipzo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class ParticleEngineTest : public EffectsFixture {
protected:
    ParticleEngineTest() {
        // Has to come before the step. Otherwise the short step would still lie ahead, and the
        // frames counted in the tests would be off by one.
        particles.StartAutoUpdate();
        // The first step of all advances by one millisecond.
        sim.step();
    }

    /// An emitter in the middle of the screen, with a type and a picture of the same name.
    ParticleEmitter& make(const std::string& name, ParticleProperties properties, double rate = 1,
                          Millis duration = {}, Millis delay = {}) {
        properties.imagePath = {name};
        properties.inTexture = true;
        particles.CreateParticleType(name, properties);
        // Null if the name is already taken, so one name must not be made twice without a
        // CleanUp() between.
        ParticleEmitter& emitter = *particles.CreateEmitter(name, {.position = {400, 320}});
        particles.AttachParticleType(name, name, rate, duration, delay);
        return emitter;
    }

    // Starts a one-shot, which gives a second's worth of particles at once: rate 3 gives three.
    // The step then brings them out, one frame old.
    void burst(const std::string& name) {
        particles.StartEmitter(name, true);
        sim.step();
    }

    /// One particle that has lived for one frame.
    Particle& single(const ParticleProperties& properties) {
        // Earlier particles, types, emitters and fields go, so a reference from a previous call
        // must not be used any more. The clock starts afresh too, hence the restart and the extra
        // step that uses up the short first one.
        particles.CleanUp();
        make("one", properties);
        particles.StartAutoUpdate();
        sim.step();
        burst("one");
        return *particles.GetParticle(1);
    }

    // Lists in slot order, which differs from the order of birth once a freed slot is reused.
    std::vector<Vec2> positions() {
        std::vector<Vec2> all;
        for (int slot = 1; slot <= particles.GetMaxParticles(); ++slot)
            if (const Particle* particle = particles.GetParticle(slot))
                all.push_back(particle->position);
        return all;
    }

    // Counts the steps still to come: a default particle fresh from single() gives 60. The cap of
    // 1000 ends the loop if a particle never dies.
    int framesUntilEmpty() {
        int count = 0;
        for (; !positions().empty() && count < 1000; ++count)
            sim.step();
        return count;
    }

    ParticleEngine particles{engine, frames};
};

TEST_F(ParticleEngineTest, AWindowEmitsFromItsDelayToOneStepPastItsEnd) {
    // The window runs from 110 to 320 ms. At rate 30 a particle is due every second frame: the
    // first in frame 8, at 133 ms, and the seventh in frame 20, at 333 ms, the step just past the
    // end.
    make("a", {}, 30, 210ms, 110ms).autoDestroy = true;
    particles.StartEmitter("a");
    runFrames(7);
    EXPECT_EQ(particles.CountParticles(), 0);
    runFrames(1);
    EXPECT_EQ(particles.CountParticles(), 1);
    runFrames(11);
    EXPECT_EQ(particles.EmitterIsActive("a"), true);
    runFrames(20);
    EXPECT_EQ(particles.CountParticles(), 7);
    EXPECT_EQ(particles.CountEmitters(), 0);
}

TEST_F(ParticleEngineTest, AOneShotEmitsASecondsWorthAndALoopRepeatsIt) {
    ParticleEmitter& emitter = make("a", {}, 12.5, 5s);
    burst("a");
    runFrames(3);
    // 12.5 is cut to 12 whole particles, and the duration of 5 s plays no part in a one-shot.
    EXPECT_EQ(particles.CountParticles(), 12);
    emitter.loop = true;
    burst("a");
    runFrames(2);
    // With loop set, the volley comes again in each frame: the step in burst() and two more give 3
    // * 12, on top of the 12 from before.
    EXPECT_EQ(particles.CountParticles(), 48);
}

TEST_F(ParticleEngineTest, ParticlesTakeTheEmittersDirectionScaleAndAlphaAtBirth) {
    ParticleEmitter& emitter = make("a", {.imageWidth = 40,
                                          .imageHeight = 40,
                                          .velocityStart = 60,
                                          .rotationChange = 60,
                                          .scaleStart = 0.5f,
                                          .colorChange = {-1, -9, 1}});
    emitter.rotation = 90;
    emitter.alpha = 0.5f;
    particles.SetEmitterScale("a", 2);
    burst("a");
    emitter.setPosition({});
    particles.SetEmitterScale("a", 9);
    runFrames(29);

    const Particle& particle = *particles.GetParticle(1);
    // Half a second at 60, doubled by the emitter's scale, is 60 to the right, as rotation 90
    // turns up into right. The later move and scale of 9 have no effect.
    EXPECT_THAT(particle.position, IsNear(460, 320));
    EXPECT_NEAR(particle.rotation, 120, 0.01);
    // Stretching the 20 by 10 picture to 40 by 40 is a factor of (2, 4); scaleStart 0.5 and
    // emitter scale 2 cancel out.
    EXPECT_THAT(particle.shownScale(), IsNear(2, 4));
    EXPECT_EQ(particle.shownAlpha(), 0.5f);
    // Colours start at 1, change per second and are held between 0 and 1: after half a second red
    // is at 0.5, green stops at 0 instead of -3.5, and blue cannot rise.
    EXPECT_NEAR(particle.currColor.r, 0.5, 0.001);
    EXPECT_EQ(particle.currColor.g, 0);
    EXPECT_EQ(particle.currColor.b, 1);
}

TEST_F(ParticleEngineTest, WeightDragBounceAndWanderingChangeTheSpeed) {
    // The speed is in units per millisecond. Times 1000 it is per second, and times 60 the gain of
    // one frame becomes that of a second, 980 for weight 1.
    EXPECT_THAT(single({.weight = 1}).speed * 60'000, IsNear(0, 980));
    // The change is in proportion to the speed: one frame takes away 30 / 60, a half, of 100.
    EXPECT_THAT(single({.velocityStart = 100, .velocityChange = -30}).speed * 1000, IsNear(0, -50));
    // A negative velocity flies down, a heading of 180. remainder() lets 180 and -180 count as the
    // same angle.
    EXPECT_NEAR(std::remainder(single({.velocityStart = -60, .autoOrientation = true}).rotation - 180, 360),
                0, 0.01);

    // Ten units in a frame would end at 310, 5 beyond the edge at 315. The particle is mirrored
    // back to 320, and its speed is halved.
    const Particle& ball = single(
        {.velocityStart = 600, .drawArea = Rect{0, 315, 800, 640}, .bounceY = true, .bounciness = 0.5f});
    EXPECT_THAT(ball.position, IsNear(400, 320));
    EXPECT_THAT(ball.speed * 1000, IsNear(0, 300));

    // The heading starts at 0. Jump takes on the random direction at once, while Glide has turned
    // an eighth of the way after one frame; the length of the speed stays the same in both.
    for (const RandomMotion mode : {RandomMotion::Jump, RandomMotion::Glide}) {
        const Particle& moth =
            single({.velocityStart = 100, .randomMotionMode = mode, .randomMotionAmount = 80});
        EXPECT_NEAR(moth.speed.length(), 0.1, 1e-5);
        EXPECT_NEAR(directionOf(moth.speed), moth.nextRandomDir / (mode == RandomMotion::Glide ? 8 : 1),
                    0.01);
        EXPECT_NE(moth.nextRandomDir, 0);
    }
}

TEST_F(ParticleEngineTest, AParticleDiesOfAgeFadingShrinkingOrLeavingTheScreen) {
    // Each number is the frames left after the first. A fade of -6 a second is 0.1 a frame, so 6
    // frames of delay and 10 of fading, less the one already lived, leave 15; fading in does not
    // put this off. Shrinking from 2 takes 20 frames, which leaves 25. With a loop flag, a faded
    // or shrunken particle lives on. At 6000 a second the particle passes 220, 120 and 20, and is
    // off the screen at -80, three frames later.
    const std::pair<ParticleProperties, int> cases[] = {
        {{}, 60},
        {{.fadeOutSpeed = -6, .fadeOutDelay = 100ms}, 15},
        {{.fadeInSpeed = 50, .fadeOutSpeed = -6, .fadeOutDelay = 100ms}, 15},
        {{.fadeOutSpeed = -6, .fadeLoop = true}, 60},
        {{.scaleInSpeed = 60, .scaleOutSpeed = -6, .scaleOutDelay = 100ms, .scaleMax = 2}, 25},
        {{.scaleOutSpeed = -6, .scaleLoop = true}, 60},
        {{.velocityStart = 6000}, 3},
        {{.velocityStart = 6000, .killOutsideScreen = false}, 60},
    };
    for (const auto& [properties, lifeInFrames] : cases) {
        single(properties);
        EXPECT_EQ(framesUntilEmpty(), lifeInFrames) << "case " << &properties - &cases[0].first;
    }
}

TEST_F(ParticleEngineTest, TimeScaleSlowsMotionButNotLife) {
    particles.timeScale = 0.5f;
    EXPECT_THAT(single({.velocityStart = 120}).position, IsNear(400, 319));
    EXPECT_EQ(framesUntilEmpty(), 60);
}

TEST_F(ParticleEngineTest, SteppedShapesPlaceParticlesEvenly) {
    // The line reaches 10 to either side, so a step of 10 gives three places and the fourth
    // particle begins again at the first. It lies across the heading, so rotation 90 stands it
    // upright.
    make("line", {.emissionShape = EmissionShape::Line, .emissionRadius = 10, .emissionStep = 10}, 4)
        .rotation = 90;
    burst("line");
    EXPECT_THAT(positions(),
                ElementsAre(IsNear(400, 310), IsNear(400, 320), IsNear(400, 330), IsNear(400, 310)));

    particles.ClearParticles();
    make("ring",
         {.velocityStart = 60,
          .faceEmitter = true,
          .emissionShape = EmissionShape::Ring,
          .emissionRadius = 50,
          .emissionStep = 90},
         3);
    // Doubles both radius and speed. The places lie 100 from the centre, a quarter turn apart and
    // clockwise from the top, and faceEmitter sends each particle inwards by 2 in its first frame,
    // so the top one goes from 220 to 222.
    particles.SetEmitterScale("ring", 2);
    burst("ring");
    EXPECT_THAT(positions(), ElementsAre(IsNear(400, 222), IsNear(498, 320), IsNear(400, 418)));
}

TEST_F(ParticleEngineTest, TheLowestFreeSlotIsReusedButTheNewestParticleIsDrawnOnTop) {
    make("old", {}, 3);
    make("new", {});
    make("behind", {.backInsert = true});
    engine.stage.add<Image>(frames("scenery")).setPosition({400, 320});
    burst("old");
    // Only slot 2 stays taken, so the new particle lands in slot 1, and the highest slot in use is
    // 2. It is still drawn above the old one, since drawing follows birth.
    particles.DeleteParticle(3);
    particles.DeleteParticle(1);
    burst("new");
    EXPECT_EQ(*particles.GetParticle(1)->emitterName, "new");
    EXPECT_EQ(particles.GetMaxParticles(), 2);
    burst("behind");
    EXPECT_THAT(drawn(), ElementsAre("behind", "scenery", "old", "new"));

    particles.ClearParticles("old");
    EXPECT_THAT(drawn(), ElementsAre("behind", "scenery", "new"));
    framesUntilEmpty();
    // The result stays at 1 with no particle left, so even slot 1 may turn out empty.
    EXPECT_EQ(particles.GetMaxParticles(), 1);
}

TEST_F(ParticleEngineTest, AFreezeCostsNoLifeAndTheSystemCannotEndTheGames) {
    const Particle& particle = single({.velocityStart = 60});
    particles.Freeze();
    // The app's own return must not wake a system that was frozen by the game.
    sim.suspend();
    sim.resume();
    sim.run(10s);
    particles.StartEmitter("one");
    EXPECT_THAT(
        takeLog(),
        ElementsAre(
            "!!! Particles.StartEmitter(): CANNOT START EMITTER WHILE SYSTEM IS FROZEN. RESUME FIRST!"));
    particles.WakeUp();
    // The second away is not counted as life. With the step that follows, the particle has lived
    // two frames, risen by 2 and has 59 left.
    sim.suspend();
    sim.run(1s);
    sim.resume();
    sim.step();
    EXPECT_THAT(particle.position, IsNear(400, 318));
    EXPECT_EQ(framesUntilEmpty(), 59);
}

TEST_F(ParticleEngineTest, CleanUpLeavesNothingAndStartsTheClockAfresh) {
    const std::size_t objects = engine.objectCount();
    make("a", {.text = "hi"});
    particles.CreateFXField("wind", {});
    burst("a");
    particles.Freeze();
    particles.CleanUp();
    EXPECT_EQ(engine.objectCount(), objects);

    // Idle time before the restart must not reach the new clock. The first step is a millisecond
    // again, in which 1000 a second covers 1.
    sim.run(5s);
    make("a", {.velocityStart = 1000});
    particles.StartAutoUpdate();
    burst("a");
    EXPECT_THAT(positions(), ElementsAre(IsNear(400, 319)));
}

TEST_F(ParticleEngineTest, MisusePrintsALineAndChangesNothing) {
    make("a", {});
    EXPECT_EQ(particles.CreateEmitter("a"), nullptr);
    // The rate of 9 must not replace the first one: the burst at the end gives a single particle,
    // as rate 1 does.
    particles.AttachParticleType("a", "a", 9, 1s);
    particles.StopEmitter("b");
    // A type that is not attached is passed over without a word, so the log below has no line for
    // this call.
    particles.ChangeEmissionRate("a", "b", 2);
    // The type leaves faceEmitter unset, so it counts as unknown. The message and the property's
    // name are separate log entries.
    particles.SetParticleProperty("a", "faceEmitter", &ParticleProperties::faceEmitter, true);
    EXPECT_THAT(
        takeLog(),
        ElementsAre(
            "!!! Particles.CreateEmitter(): EMITTER 'a' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.",
            "!!! Particles.AddParticleType(): PARTICLE TYPE 'a' ALREADY ATTACHED TO EMITTER 'a'.",
            "!!! Particles.StopEmitter(): EMITTER 'b' NOT FOUND!",
            "!!! Particles.SetParticleProperty(): YOU TRIED TO SET AN UNKNOWN PROPERTY: ", "faceEmitter"));

    particles.EnableDebug(true);
    particles.SetParticleProperty("a", "velocityStart", &ParticleProperties::velocityStart, 60);
    EXPECT_THAT(takeLog(), ElementsAre("--> Particles.SetParticleProperty(): SET a.velocityStart (number)."));
    burst("a");
    EXPECT_THAT(positions(), ElementsAre(IsNear(400, 319)));
}

// Builds a call that sets one property, with label and value copied into it. The member pointer is
// a template argument, so properties of different types all give callables that fit one
// std::function signature.
template <auto property>
auto setTo(const char* label, auto value) {
    return [=](ParticleEngine& particles, const std::string& typeName) {
        particles.SetParticleProperty(typeName, label, property, value);
    };
}

TEST_F(ParticleEngineTest, APropertyLeftOutOfTheTypeCannotBeSetLater) {
    using P = ParticleProperties;
    const std::vector<SoundPtr> sounds{nullptr};
    // Each row holds a type that gives the property as false or as an empty list, and the call
    // that sets it. Even such a value counts as given; what matters is that the optional holds
    // something.
    const struct {
        const char* label;
        ParticleProperties given;
        std::function<void(ParticleEngine&, const std::string&)> set;
    } cases[] = {
        {"inTexture", {.inTexture = false}, setTo<&P::inTexture>("inTexture", true)},
        {"fadeLoop", {.fadeLoop = false}, setTo<&P::fadeLoop>("fadeLoop", true)},
        {"scaleLoop", {.scaleLoop = false}, setTo<&P::scaleLoop>("scaleLoop", true)},
        {"backInsert", {.backInsert = false}, setTo<&P::backInsert>("backInsert", true)},
        {"sounds", {.sounds = std::vector<SoundPtr>{}}, setTo<&P::sounds>("sounds", sounds)},
        {"frames", {.frames = std::vector<int>{}}, setTo<&P::frames>("frames", std::vector{2})},
    };
    for (const auto& [label, given, set] : cases) {
        particles.CreateParticleType(fmt::format("bare {}", label), {});
        particles.CreateParticleType(fmt::format("given {}", label), given);
        // Empties the log, so that the checks see the setter's output alone.
        takeLog();
        set(particles, fmt::format("bare {}", label));
        EXPECT_THAT(takeLog(), ElementsAre("!!! Particles.SetParticleProperty(): YOU TRIED TO SET AN UNKNOWN "
                                           "PROPERTY: ",
                                           label));
        set(particles, fmt::format("given {}", label));
        EXPECT_THAT(takeLog(), IsEmpty()) << label;
    }
    EXPECT_EQ(particles.GetParticleType("given fadeLoop")->fadeLoop, true);
    EXPECT_EQ(particles.GetParticleType("bare fadeLoop")->fadeLoop, std::nullopt);

    // Its playing options have a default, so they are there to be set on any type.
    particles.CreateParticleType("bare soundProps", {});
    takeLog();
    setTo<&P::soundProps>("soundProps", PlayOptions{.channel = 3, .isLooping = true})(particles,
                                                                                      "bare soundProps");
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_EQ(particles.GetParticleType("bare soundProps")->soundProps.channel, 3);
    EXPECT_TRUE(particles.GetParticleType("bare soundProps")->soundProps.isLooping);
}

TEST_F(ParticleEngineTest, ParticlesOutliveTheirTypeEmitterAndGroup) {
    Group& group = engine.stage.add<Group>();
    make("a", {});
    group.insert(make("b", {}));
    burst("b");
    burst("a");
    // Takes the type off the emitter as well, but leaves the emitter and the particle already
    // born.
    particles.DeleteParticleType("a");
    EXPECT_THAT(particles.GetEmitter("a")->PTypes(), IsEmpty());
    particles.DeleteEmitter("a");
    group.remove();
    sim.step();
    // The particle of b was drawn inside the group and left the screen with it.
    EXPECT_THAT(drawn(), ElementsAre("a"));
    EXPECT_EQ(framesUntilEmpty(), 59);
}

TEST_F(ParticleEngineTest, EveryKillListenerHearsEveryReportedDeathAndMayCleanUp) {
    std::vector<std::string> heard;
    make("mute", {.lifeTime = 50ms});
    make("a", {.lifeTime = 50ms}, 3);
    particles.SetEmitterListener("a", [&](const ParticleKilled& death) {
        heard.push_back(death.emitterName + std::to_string(death.particleIndex));
    });
    burst("mute");
    // Set after the burst, so the death of the particle in slot 1 goes unreported. The listener
    // still hears of the deaths from a, since a report goes to both listeners.
    particles.SetEmitterListener("mute", [&](const ParticleKilled& death) {
        // Updating from inside a listener must not report the same death twice.
        particles.Update();
        // Everything is removed in the middle of the reports, so the third particle of a, in slot
        // 4, is never heard of.
        if (death.particleIndex == 3)
            particles.CleanUp();
    });
    burst("a");
    runFrames(5);
    EXPECT_THAT(heard, ElementsAre("a2", "a3"));
    EXPECT_THAT(drawn(), IsEmpty());
}

TEST_F(ParticleEngineTest, AnEmitterFollowsItsTargetAndEmitsFromItsShapeIntoAnotherGroup) {
    Group& world = engine.stage.add<Group>();
    world.setPosition({100, 0});
    Group& target = world.add<Group>();
    target.setPosition({50, 60});
    make("a", {.velocityStart = 60, .DrawParent = world}, 20);
    // Target and offset add up to (50, 100) in the coordinates of world. Particles are placed in
    // those of DrawParent, so the shift of world by 100 does not show in the results.
    particles.SetEmitterTarget("a", {.object = target, .offset = {0, 40}});
    particles.DefineEmissionShape("a", {100, 0, 100, 90, 7}, {.cornersOnly = true});
    burst("a");
    // Two places are left: the emitter's own point, from which a particle rises by 1, and one 100
    // to the right, from which it flies right by 1.
    EXPECT_THAT(positions(), Each(testing::AnyOf(IsNear(50, 99), IsNear(151, 100))));
    EXPECT_THAT(positions(), testing::Contains(IsNear(151, 100)));

    // Without its target the emitter stays where it last was.
    target.remove();
    particles.DeleteEmissionShape("a");
    particles.ClearParticles();
    burst("a");
    EXPECT_THAT(positions(), Each(IsNear(50, 99)));
}

TEST_F(ParticleEngineTest, AnEmittersSoundWaitsForItsDelayAndStopsWithIt) {
    sim.addResource("sfx/hiss.ogg", "");
    make("a", {}, 1, 5s);
    // Looping keeps channel 4 busy, so the channel falls silent at the end only because autoStop
    // ties the sound to the emitter.
    particles.SetEmitterSound("a", {.sound = engine.audio.loadSound("sfx/hiss.ogg"),
                                    .delay = 500ms,
                                    .autoStop = true,
                                    .options = {.channel = 4, .isLooping = true}});
    particles.StartEmitter("a");
    runFrames(30);
    EXPECT_THAT(sim.sounds, IsEmpty());
    runFrames(30);
    EXPECT_THAT(sim.sounds, ElementsAre("hiss"));
    EXPECT_TRUE(engine.audio.isPlaying(4));
    particles.StopEmitter("a");
    EXPECT_FALSE(engine.audio.isPlaying(4));
}

TEST_F(ParticleEngineTest, AnEmittersSoundTakesOverTheChannelItNamesButChannel0IsAnyIdleOne) {
    sim.addResource("sfx/hiss.ogg", "");
    sim.addResource("sfx/hum.ogg", "");
    make("a", {}, 1, 5s);
    // The hum holds channel 2 in both rounds. Naming that channel cuts it off; with 0 the hiss
    // goes elsewhere and the hum plays on.
    for (const auto& [channel, humGoesOn] : {std::pair{2, false}, std::pair{0, true}}) {
        engine.audio.play(engine.audio.loadSound("sfx/hum.ogg"), {.channel = 2, .isLooping = true});
        particles.SetEmitterSound(
            "a", {.sound = engine.audio.loadSound("sfx/hiss.ogg"), .options = {.channel = channel}});
        sim.sounds.clear();
        particles.StartEmitter("a");
        // Longer than the hiss, which does not loop.
        runFrames(40);
        EXPECT_THAT(sim.sounds, ElementsAre("hiss")) << channel;
        EXPECT_EQ(engine.audio.isPlaying(2), humGoesOn) << channel;
        particles.StopEmitter("a");
    }
}

TEST_F(ParticleEngineTest, FieldsChangeTheSpeedOfParticlesWithTheirId) {
    // The speeds are per second and read after the second frame, when an undisturbed particle is
    // at (400, 318); a field at that height pulls purely sideways. Attract does nothing at a
    // distance of 10, Repel turns 60 up into 60 down, SetVelocity puts its strength in place of
    // the speed, and a field with another fxID has no effect.
    const std::pair<FXFieldParams, Vec2> cases[] = {
        {{.mode = FXMode::Attract, .position = {450, 318}, .strength = 3, .radius = 100}, {50, -60}},
        {{.mode = FXMode::Attract, .position = {410, 318}, .strength = 3, .radius = 100}, {0, -60}},
        {{.mode = FXMode::Repel, .position = {400, 300}, .radius = 100}, {0, 60}},
        {{.mode = FXMode::Steer, .position = {400, 318}, .strength = 150, .radius = 100}, {0, -154}},
        {{.mode = FXMode::SetVelocity, .position = {400, 300}, .strength = 7, .radius = 100}, {0, -7}},
        {{.mode = FXMode::SetVelocity, .position = {400, 300}, .radius = 100, .fxID = 3}, {0, -60}},
    };
    for (const auto& [field, speed] : cases) {
        const Particle& particle = single({.velocityStart = 60});
        particles.CreateFXField("field", field);
        sim.step();
        EXPECT_THAT(particle.speed * 1000, IsNear(speed.x, speed.y));
    }
    // The last particle is at 318, untouched by its field. It dies once it is within 10.5 of the
    // centre, at 310, eight frames on.
    particles.CreateFXField("pit", {.mode = FXMode::Kill, .position = {400, 300}, .radius = 10.5f});
    EXPECT_EQ(framesUntilEmpty(), 8);
}

TEST_F(ParticleEngineTest, AFieldsListenerHearsEnterAndLeaveAndMayDeleteBothParties) {
    single({.velocityStart = 60});
    // Rising by one a frame, the particle is first inside at 305, 5 from the centre, and first
    // outside again at 294, 6 from it.
    particles.CreateFXField("gate", {.position = {400, 300}, .radius = 5.5f});
    std::vector<Vec2> heard;
    particles.AddFXListener("gate", [&](const FXEvent& event) {
        heard.push_back(event.position);
        // Deletes the particle and the field while the field is still reporting, so the rest of
        // that step must touch neither.
        if (event.phase == FXPhase::Leave)
            particles.CleanUp();
    });
    runFrames(40);
    EXPECT_THAT(heard, ElementsAre(IsNear(400, 305), IsNear(400, 294)));
}

TEST_F(ParticleEngineTest, ThePhysicsWorldMovesAPhysicsParticle) {
    engine.physics.start({600, 0});
    const Particle& particle =
        single({.velocityStart = 60, .scaleStart = 5, .PhysicsMaterial = BodyParams{.isSensor = false}});
    runFrames(30);
    // Half a second at 60 lifts the particle from 320 to 290, while the gravity, which points
    // right, carries it past 450.
    EXPECT_NEAR(particle.position.y, 290, 0.5);
    EXPECT_GT(particle.position.x, 450);
    // scaleStart is not applied to the object of a physics particle.
    EXPECT_EQ(particle.object->xScale, 1);
    framesUntilEmpty();
    EXPECT_EQ(engine.physics.bodyCount(), 0u);
}

TEST_F(ParticleEngineTest, FieldsPushTheBodyOfAPhysicsParticle) {
    engine.physics.start();
    // The field lies to the right of the particle, and points down.
    const std::pair<FXMode, Vec2> headings[] = {{FXMode::Attract, {1, 0}},
                                                {FXMode::Repel, {-1, 0}},
                                                {FXMode::Steer, {0, 1}},
                                                {FXMode::SetVelocity, {0, 1}}};
    for (const auto& [mode, heading] : headings) {
        const Particle& particle = single({.PhysicsMaterial = BodyParams{.isSensor = false}});
        particles.CreateFXField("field",
                                {.mode = mode, .position = {450, 320}, .strength = 2, .radius = 100});
        particles.GetFXField("field")->rotation = 180;
        // The particle starts at rest, so its heading is that of the push alone; normalising
        // leaves the strength out.
        runFrames(3);
        EXPECT_THAT(particle.body()->linearVelocity().normalized(), IsNear(heading.x, heading.y));
    }
}

TEST_F(ParticleEngineTest, TraceModeTellsEachOperationAndTheListingShowsWhatIsAttached) {
    particles.EnableDebug(true);
    const ParticleEmitter& emitter = make("a", {});
    EXPECT_EQ(emitter.numChildren(), 1u) << "its arrow";
    particles.SetParticleProperty("a", "weight", &ParticleProperties::weight, 2);
    particles.DefineEmissionShape("a", {100, 0});
    particles.CreateFXField("f", {});
    particles.StartEmitter("a");
    particles.Freeze();
    particles.WakeUp();
    particles.ListEmitters();
    // No attached type has this name, so the log tells of 0 removed.
    particles.DetachParticleTypes("a", "other");
    particles.CleanUp();
    // Joined, because the listing spans several lines. Wording and order must match exactly:
    // CleanUp() clears particles first, then fields, types, shapes and emitters. The names printed
    // are not always those of the methods called: AttachParticleType() reports as
    // AddParticleType().
    EXPECT_EQ(fmt::format("{}\n", fmt::join(takeLog(), "\n")),
              R"(--> Particles.CreateParticleType(): CREATED PARTICLE TYPE 'a'.
--> Particles.CreateEmitter(): ADDED EMITTER 'a'
--> Particles.AddParticleType(): ADDED PARTICLE TYPE 'a' TO EMITTER 'a'.
--> Particles.SetParticleProperty(): SET a.weight (number).
--> Particles.AddCustomEmissionShape(): ADDED EMISSION SHAPE TO EMITTER 'a'
--> Particles.CreateFxField(): ADDED FX FIELD 'f'
--> Particles.StartEmitter(): EMITTER 'a' STARTED.
--> Particles.Freeze() - PARTICLE SYSTEM FROZEN.
--> Particles.WakeUp() - PARTICLE SYSTEM RESUMED.

---------------------------
1 PARTICLE TYPES:
- 'a'

1 EMITTERS:

EMITTER: 'a'
|-a'
---------------------------

--> Particles.StopEmitter(): EMITTER 'a' STOPPED.
--> Particles.SetEmitterSound(): REMOVED SOUND FROM EMITTER 'a'.
--> Particles.RemoveParticleType(): REMOVED 0 PARTICLE TYPE(S) FROM EMITTER 'a'.
--> Particles.ClearParticles()
--> Particles.DeleteFXField(): DELETED FX FIELD 'f'
--> Particles.DeleteParticleType(): REMOVING 'a' FROM EMITTER 'a'
--> Particles.DeleteParticleType(): DELETED PARTICLE TYPE 'a'
--> Particles.DeleteEmissionShape(): REMOVED EMISSION SHAPE FROM EMITTER 'a'
--> Particles.DeleteEmitter(): DELETED EMITTER 'a'
--> Particles.CleanUp(): FINISHED.
)");
}

TEST_F(ParticleEngineTest, SheetsSpriteSetsAndTouchableParticlesAreObjectsOfTheirOwn) {
    const auto sheet =
        std::make_shared<const std::vector<Frame>>(std::vector{frames("first"), frames("second")});
    const auto set = std::make_shared<const std::vector<Sequence>>(
        std::vector<Sequence>{{"idle", {frames("idle")}, 1s}, {"spin", *sheet, 100ms}});
    // Frames of a sheet count from 1, so 2 is the second. The sheet also takes precedence over the
    // picture that make() sets.
    single({.ImageSheet = sheet, .frames = std::vector{2}});
    EXPECT_THAT(drawn(), ElementsAre("second"));

    // Removes the display object, not the particle; the engine drops the particle in its next
    // step.
    single({.TapListener = [](DisplayObject& object, const TapEvent&) {
        object.remove();
        return true;
    }});
    sim.tap(Vec2{400, 320});
    EXPECT_EQ(framesUntilEmpty(), 1);

    make("set", {.SpriteSet = set, .animSequence = "spin"});
    burst("set");
    // With no factory for sprites set, the burst prints three lines and adds no picture, as the
    // last check shows.
    EXPECT_EQ(takeLog().size(), 3u);
    particles.UseSpriteAPI(
        [&](const Sequences& sequences) { return std::make_unique<Sprite>(engine, sequences); });
    burst("set");
    // The sequence shows two frames in 100 ms, 50 ms each. With the step in burst() five frames
    // have passed, 83 ms, so the second is showing.
    runFrames(4);
    EXPECT_THAT(drawn(), ElementsAre("second"));
}

} // namespace
} // namespace kipzo
