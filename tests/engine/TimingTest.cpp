/*
 * Steps a simulated clock to check timers, transitions, frame listeners, coroutine tasks and sound
 * fades. Tests hang their work on an object on the stage, let callbacks write words into a log and
 * compare it after a given time. A run that stops one frame short of a deadline, followed by a
 * single step, pins down the frame in which something happens.
 */
#include "platform/headless/Simulation.hpp"

#include <gmock/gmock.h>

namespace kipzo {
namespace {

using testing::ElementsAre;

struct Timing : testing::Test {
    Simulation sim;
    Engine& engine = sim.engine;
    Group& object = engine.stage.add<Group>();
    std::vector<std::string> log;

    Callback note(std::string text) {
        return [this, text] { log.push_back(text); };
    }
};

TEST_F(Timing, TimersFireInOrderOfTheirTimeAndNeverInTheirOwnPass) {
    object.after(12ms, note("second"));
    object.after(1ms, [&] {
        log.emplace_back("first");
        // Added while the timers are being run, this one waits for the next step even without a
        // delay.
        object.after(0ms, note("next frame"));
    });
    sim.step();
    EXPECT_THAT(log, ElementsAre("first", "second"));
    sim.step();
    EXPECT_EQ(log.back(), "next frame");
}

TEST_F(Timing, ARepeatingTimerDoesNotDrift) {
    // The 50th tick is due at exactly 1000 ms and must not come a frame earlier. Counting each
    // interval from the frame that fired the last one would let the ticks slip later and later.
    object.every(20ms, note("tick"), 50);
    sim.run(1000ms - frameTime);
    EXPECT_EQ(log.size(), 49);
    sim.run(1s);
    EXPECT_EQ(log.size(), 50);
}

TEST_F(Timing, APauseHoldsOnlyTrackedStepsThatExistAlready) {
    object.after(100ms, note("held"));
    object.after(100ms, note("untracked"), {.isTracked = false});
    object.transitionTo({.x = 100, .time = 100ms});
    // The pause falls at half time: the held timer and the transition keep 50 ms to go, so x rests
    // at 50 and both finish 50 ms after the resume.
    sim.run(50ms);
    engine.timers.pauseAll();
    engine.transitions.pauseAll();
    object.after(100ms, note("started in the pause"));
    sim.run(1s);
    EXPECT_THAT(log, ElementsAre("untracked", "started in the pause"));
    EXPECT_FLOAT_EQ(object.x, 50);

    engine.timers.resumeAll();
    engine.transitions.resumeAll();
    sim.run(50ms - frameTime);
    EXPECT_EQ(log.size(), 2);
    sim.step();
    EXPECT_EQ(log.back(), "held");
    EXPECT_EQ(object.x, 100);
}

TEST_F(Timing, CancellingByTagOrAllSparesTheOthers) {
    object.after(50ms, note("tagged"), {.tag = "dialog"});
    object.transitionTo({.x = 1, .time = 50ms, .tag = "dialog"}).then(note("tagged transition"));
    object.after(50ms, note("plain"));
    object.after(150ms, note("late"));
    object.after(150ms, note("untracked"), {.isTracked = false});
    engine.timers.cancel("dialog");
    engine.transitions.cancel("dialog");
    sim.run(100ms);
    engine.timers.cancelAll();
    sim.run(100ms);
    EXPECT_THAT(log, ElementsAre("plain", "untracked"));
}

TEST_F(Timing, CancellingAKnownTagPrintsHowManyTimersItWasGivenTo) {
    engine.debugMode = true;
    object.after(0ms, {}, {.tag = "dialog"});
    object.after(1s, {}, {.tag = "dialog"});
    // The first timer has fired by the time its tag is cancelled, but it still counts towards the
    // 2. A second cancel prints 0, and a tag that was never given prints nothing.
    sim.step();
    for (const char* tag : {"dialog", "dialog", "unknown"})
        engine.timers.cancel(tag);
    EXPECT_THAT(sim.system.log,
                ElementsAre("Cancel timer tag = dialog num = 2", "Cancel timer tag = dialog num = 0"));
}

TEST_F(Timing, ATransitionReadsItsStartAfterTheDelayAndEases) {
    object.transitionTo({.x = 300, .time = 200ms, .delay = 100ms, .easing = easing::inQuad});
    sim.run(50ms);
    // Set during the delay, this becomes the start. Halfway through the 200 ms inQuad gives 0.5 *
    // 0.5, so x is 100 + 200 * 0.25 = 150.
    object.x = 100;
    sim.run(150ms);
    EXPECT_NEAR(object.x, 150, 0.01);

    object.transitionFrom({.scale = 3, .time = 100ms});
    EXPECT_EQ(object.yScale, 3);
    sim.run(100ms);
    EXPECT_EQ(object.yScale, 1);
}

TEST_F(Timing, EveryDelayedStepDiesWithItsOwner) {
    Group& child = object.add<Group>();
    const Ref<Group> ref = child;
    child.after(50ms, note("timer"));
    child.transitionTo({.x = 1, .time = 50ms}).then(note("transition"));
    child.everyFrame([&](const FrameEvent&) {
        log.emplace_back("frame");
        object.remove();
        object.remove();
    });
    sim.run(100ms);
    EXPECT_THAT(log, ElementsAre("frame"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.timers.count() + engine.transitions.count() + engine.listenerCount(), 0);
}

// The coroutine keeps the unnamed pointer for as long as its frame lives, so the use count tells
// whether the frame was freed.
Task walk(Group& walker, std::vector<std::string>& log, std::shared_ptr<int> = {}) {
    co_await walker.wait(100ms);
    log.emplace_back("waited");
    co_await walker.transitionTo({.x = 100, .time = 100ms});
    log.emplace_back("moved");
}

Task walkThenListen(Group& walker, std::vector<std::string>& log, Signal<int>& signal) {
    co_await walk(walker, log);
    co_await until([](Callback done) { done(); });
    co_await signal;
    log.emplace_back("heard");
    co_await walker.wait(1ms);
    throw Error("tripped");
}

TEST_F(Timing, ATaskAwaitsTasksCallbacksAndSignalsAndItsErrorStopsTheGame) {
    Signal<int> signal;
    walkThenListen(object, log, signal);
    // The task is not yet waiting for the signal, so this emission is lost. Of the two later ones
    // the first resumes it and the second changes nothing.
    signal.emit(1);
    sim.run(200ms);
    EXPECT_THAT(log, ElementsAre("waited", "moved"));
    signal.emit(2);
    signal.emit(3);
    EXPECT_THAT(log, ElementsAre("waited", "moved", "heard"));
    EXPECT_THROW(sim.step(), Error);
}

TEST_F(Timing, ATaskThatCanNeverGoOnStopsAndIsFreed) {
    const std::function<void(Group&, Task&)> endings[] = {
        [](Group&, Task& task) { task.cancel(); },
        [](Group& walker, Task&) { walker.remove(); },
        [&](Group&, Task&) { engine.transitions.cancelAll(); },
    };
    for (const auto& end : endings) {
        log.clear();
        const auto held = std::make_shared<int>();
        Group& walker = object.add<Group>();
        Task task = walk(walker, log, held).then(note("followed"));
        // At 150 ms the wait is over and the transition half done, so each ending strikes in the
        // middle of a co_await.
        sim.run(150ms);
        end(walker, task);
        sim.step();
        EXPECT_EQ(engine.transitions.count(), 0);
        sim.run(100ms);
        EXPECT_THAT(log, ElementsAre("waited"));
        EXPECT_FALSE(task.isRunning());
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(Timing, AFadeEndsOnItsVolumeAndEffectsKeepOffReservedChannels) {
    sim.addResource("beep.ogg", "");
    const SoundPtr beep = engine.audio.loadSound("beep.ogg");
    // Channel 1 is now passed over when play picks a channel itself, yet it can still be asked for
    // by number.
    engine.audio.reserveChannels(1);
    EXPECT_EQ(engine.audio.play(beep), 2);
    EXPECT_EQ(engine.audio.play(beep, {.channel = 2}), std::nullopt);
    EXPECT_EQ(engine.audio.play(beep, {.channel = 1, .isLooping = true}), 1);

    engine.audio.fadeOut(1, 1s);
    // The fade is linear, so three quarters of the way 1 - 0.75 = 0.25 is left. The sound loops,
    // which leaves the fade to stop it.
    sim.run(750ms);
    EXPECT_NEAR(engine.audio.volume(1), 0.25, 0.001);
    sim.run(250ms);
    EXPECT_FALSE(engine.audio.isPlaying(1));
}

} // namespace
} // namespace kipzo
