/*
 * Plays touches against the button classes and compares the signals they send with the expected
 * order. The fixture puts each button on the stage and records its perform signal, while a test
 * adds listeners for the signals particular to a class. Simulated time runs between the touches,
 * because holds and bounces depend on it. Reading the recorded news also empties it, so each check
 * covers what happened since the one before.
 */
#include "toolkit/ActionButton.hpp"
#include "toolkit/ActionHoldButton.hpp"
#include "toolkit/ActionZoomButton.hpp"
#include "toolkit/ExpandableButton.hpp"
#include "toolkit/ToggleButton.hpp"
#include "toolkit/ToggleMultyStatesButton.hpp"
#include "toolkit/ToolkitFixture.hpp"

namespace kipzo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Buttons : ToolkitFixture {
    static constexpr Vec2 inside{10, 10};
    // Far enough away to miss the buttons of these tests, also the one moved to x 200.
    static constexpr Vec2 outside{300, 300};

    void press(Vec2 at = inside) { sim.touch(TouchPhase::Began, at); }
    void slide(Vec2 to) { sim.touch(TouchPhase::Moved, to); }
    void release(Vec2 at = inside) { sim.touch(TouchPhase::Ended, at); }

    // Buttons added later lie above earlier ones at the same place and get the touch first. Some
    // tests rely on this to cover one button with another.
    template <class T>
    T& button(typename T::Params params) {
        T& made = stage.add<T>(toolkit, std::move(params));
        listen(made.performAction, "perform");
        return made;
    }
};

TEST_F(Buttons, AnActionButtonPerformsOnlyForATouchThatStaysOnIt) {
    auto& action = button<ActionButton>({.normal = box(), .active = box()});
    press();
    EXPECT_EQ(action.displayState(), "active");
    // The focus is kept by touch id, and a touch sent without an id counts as 0.
    EXPECT_EQ(toolkit.currentFocusedObject.at(0).get(), &action);
    // The finger may wander: 50 20 is still on the button, so the press counts.
    release({50, 20});
    EXPECT_THAT(news(), ElementsAre("perform"));

    press();
    // Leaving the button gives the press up for good, and coming back before the release does not
    // revive it.
    slide(outside);
    slide(inside);
    release();
    press();
    // No move comes before this release, so the place of the release itself has to be checked.
    release(outside);
    EXPECT_THAT(news(), IsEmpty());
    EXPECT_EQ(action.displayState(), "normal");
    EXPECT_THAT(toolkit.currentFocusedObject, IsEmpty());

    action.simulateTouch();
    EXPECT_THAT(news(), ElementsAre("perform"));
    EXPECT_THAT([&] { button<ActionButton>({}); }, failsWith("params.normal must be a display object"));
}

TEST_F(Buttons, ADisabledButtonOnlySwallowsThePressAndSounds) {
    sim.addResource("sfx/no.ogg", "");
    // A sound that is not loaded stays silent, and the count of sounds below would then prove
    // nothing.
    toolkit.sounds.loadSound("no");
    // This enabled button lies underneath. It would report "perform" if a disabled cover let the
    // tap through.
    button<ActionButton>({.normal = box(), .active = box()});
    Button* const covers[] = {&button<ActionButton>({.normal = box(), .disabled = box()}),
                              &button<ActionZoomButton>({.normal = box()})};
    for (Button* cover : covers) {
        // Both covers share one spot, so without this the zoom button would take both taps.
        cover->toFront();
        cover->disabledSound = "no";
        cover->setEnabled(false);
        sim.tap(inside);
        sim.run(1s);
    }
    EXPECT_THAT(news(), IsEmpty());
    EXPECT_THAT(sim.sounds, ElementsAre("no", "no"));
}

TEST_F(Buttons, TheTouchBlockerCoversWhatWasAddedAfterItUntilItIsOff) {
    button<ActionButton>({.normal = box(), .active = box()}).x = -160;
    toolkit.setDisableTouch(true);
    // The blocker is a switch, not a counter: turned on twice, it is off again after one call.
    toolkit.setDisableTouch(true);
    // The button stands left of x 0, in the margin that a wide screen shows beside the stage, and
    // the blocker has to reach that far.
    sim.tap({-160, 10});
    EXPECT_THAT(news(), IsEmpty());
    toolkit.setDisableTouch(false);
    sim.tap({-160, 10});
    EXPECT_THAT(news(), ElementsAre("perform"));
}

TEST_F(Buttons, AZoomButtonReportsAfterItsBounceAndIgnoresPressesMeanwhile) {
    auto& zoom = button<ActionZoomButton>({.normal = box(), .scale = 0.8f});
    listen(zoom.touchedIn, "in");
    listen(zoom.touchedOut, "out");
    listen(zoom.startPerform, "start");
    press();
    sim.run(100ms);
    // The bounce is relative to the button's own scale: 1.2 times 0.8 is 0.96 at its peak, and 50
    // ms later it is halfway back, at 0.88.
    EXPECT_FLOAT_EQ(zoom.xScale, 0.96f);
    sim.run(50ms);
    EXPECT_FLOAT_EQ(zoom.xScale, 0.88f);
    release();
    sim.run(130ms);
    // This tap falls into the bounce after the release and adds no signal. The perform signal of
    // the first press is still due and comes with the next step.
    sim.tap(inside);
    EXPECT_THAT(news(), ElementsAre("in", "out", "start"));
    sim.step();
    EXPECT_THAT(news(), ElementsAre("perform"));

    sim.tap(inside);
    sim.run(1s);
    // After a complete second bounce the scale must be exactly 0.8, so that repeated presses do
    // not make the button drift.
    EXPECT_EQ(zoom.xScale, 0.8f);
    EXPECT_EQ(zoom.alpha, 1);
}

TEST_F(Buttons, AZoomButtonDisabledOrRemovedInItsBounceDoesNotPerform) {
    auto& zoom = button<ActionZoomButton>({.normal = box()});
    listen(zoom.disableAction, "disabled");
    sim.tap(inside);
    // Disabling cancels the perform signal that is pending, and enabling the button again does not
    // bring it back.
    zoom.setEnabled(false);
    sim.run(1s);
    zoom.setEnabled(true);
    sim.tap(inside);
    // Here the button is gone before its bounce ends, so the perform signal must not arrive
    // afterwards either.
    zoom.remove();
    sim.run(1s);
    EXPECT_THAT(news(), ElementsAre("disabled"));
}

TEST_F(Buttons, AHoldButtonFollowsAFingerOffAndOnAndNeverSticks) {
    auto& hold = button<ActionHoldButton>({.normal = box(), .active = box()});
    listen(hold.onHold, "hold");
    listen(hold.released, "release");
    Millis timeHold{};
    // A second listener on the same signal, since the fixture's own records that it came but not
    // the time it carries.
    hold.performAction.connect(hold, [&](Millis time) { timeHold = time; });
    press();
    sim.run(1s);
    slide(outside);
    slide(inside);
    sim.run(200ms);
    EXPECT_TRUE(hold.isPressing());
    release();
    EXPECT_THAT(news(), ElementsAre("hold", "release", "hold", "release", "perform"));
    // The time counts from the return of the finger, so the first second is not part of it: 200
    // ms, not 1200.
    EXPECT_NEAR(timeHold.count(), 200, 1);

    press();
    // A release off the button without a move before it must still end the hold, or the button
    // would stay pressed. It does not perform.
    release(outside);
    EXPECT_THAT(news(), ElementsAre("hold", "release"));
}

TEST_F(Buttons, EachFingerKeepsItsOwnHoldOfAHoldButton) {
    engine.input.enableMultitouch();
    auto& dive = button<ActionHoldButton>({.normal = box(), .active = box()});
    auto& glide = button<ActionHoldButton>({.normal = box(), .active = box()});
    glide.x = 200;
    listen(dive.released, "dive released");
    listen(glide.released, "glide released");
    const Vec2 onGlide{210, 10};

    sim.touch(TouchPhase::Began, inside, 1);
    sim.touch(TouchPhase::Began, onGlide, 2);
    // A small move that stays on the button changes nothing for either finger.
    sim.touch(TouchPhase::Moved, {15, 12}, 1);
    EXPECT_TRUE(dive.isPressing());
    EXPECT_TRUE(glide.isPressing());
    sim.touch(TouchPhase::Moved, outside, 2);
    EXPECT_THAT(news(), ElementsAre("glide released"));
    EXPECT_TRUE(dive.isPressing());
    sim.touch(TouchPhase::Ended, outside, 2);
    sim.touch(TouchPhase::Ended, inside, 1);
    EXPECT_THAT(news(), ElementsAre("dive released", "perform"));

    // A second finger on the same button does not take the first one's touch away: the button still follows
    // the first finger off.
    sim.touch(TouchPhase::Began, onGlide, 1);
    // This point lies on the button at x 200 as well, left of its centre.
    sim.touch(TouchPhase::Began, {190, 0}, 2);
    sim.touch(TouchPhase::Moved, outside, 1);
    EXPECT_THAT(news(), ElementsAre("glide released"));
    EXPECT_FALSE(glide.isPressing());
    sim.touch(TouchPhase::Ended, outside, 1);
    sim.touch(TouchPhase::Ended, outside, 2);
    // Neither finger may leave an entry behind, or later touches with that id would go to the old
    // button.
    EXPECT_THAT(toolkit.currentFocusedObject, IsEmpty());
}

TEST_F(Buttons, TogglesReportOnlyWhatThePlayerChanges) {
    auto& toggle = stage.add<ToggleButton>(toolkit, ToggleButton::Params{.active = box(), .inactive = box()});
    toggle.toggle.connect(toggle, [&](bool isOn) { events.push_back(isOn ? "on" : "off"); });
    sim.tap(inside);
    sim.tap(inside);
    // A state set by code is silent, which is why the next tap reports "off" and the list holds no
    // second "on".
    toggle.setState(true);
    sim.tap(inside);
    EXPECT_THAT(news(), ElementsAre("on", "off", "off"));

    std::vector<DisplayState> looks;
    for (const auto* name : {"a", "b", "c"})
        looks.push_back({name, box()});
    auto& cycle = stage.add<ToggleMultyStatesButton>(toolkit, std::move(looks));
    cycle.toggle.connect(cycle, [&](const std::string& name) { events.push_back(name); });
    sim.tap(inside);
    // The index counts from 1, so 3 is "c". The change is silent, and the next tap wraps round to
    // "a".
    cycle.setStateByIndex(3);
    sim.tap(inside);
    EXPECT_THAT(news(), ElementsAre("b", "a"));
    EXPECT_THAT([&] { cycle.setStateByIndex(4); }, failsWith("Wrong toggle multy states index:"));
}

TEST_F(Buttons, AnExpandableButtonTellsATapFromAHold) {
    auto& expandable =
        button<ExpandableButton>({.zoomInNormal = box(), .zoomInActive = box(), .zoomOutNormal = box()});
    listen(expandable.onBeginHold, "begin");
    listen(expandable.onHold, "hold");
    listen(expandable.releaseHold, "release");
    // Holding for 600 ms gives the begin, two holds and the release. After 300 ms the hold has
    // begun but not yet reported itself, and leaving ends it without a word. A touch of 200 ms is
    // a tap and performs.
    for (const auto& [time, end] : {std::pair{600ms, inside}, {300ms, outside}, {200ms, inside}}) {
        press();
        sim.run(time);
        release(end);
        sim.run(1s);
    }
    EXPECT_THAT(news(), ElementsAre("begin", "hold", "hold", "release", "begin", "perform"));

    expandable.setScale(0.5f);
    expandable.setZoomState(ZoomState::DoubleZoom);
    // The zoom multiplies the scale that was set, 1.5 times 0.5, and zooming out returns to 0.5
    // instead of building on the enlarged value.
    EXPECT_EQ(expandable.xScale, 0.75f);
    expandable.setZoomState(ZoomState::ZoomOut);
    EXPECT_EQ(expandable.xScale, 0.5f);
    EXPECT_EQ(expandable.displayState(), "zoomOutNormal");
}

} // namespace

} // namespace kipzo
