/*
 * Drives a radio group, a slider, a ring menu and a collapsing strip with simulated touches, and
 * checks which events they raise and where their parts end up. Listeners append short strings to
 * the fixture's event list; news() returns and empties it, so each expectation covers only what
 * happened since the previous one. The radio group and the ring menu have fixtures of their own
 * that build the control and connect its listeners before each test body runs.
 */
#include "toolkit/extras/CircleMenu.hpp"
#include "toolkit/extras/CollapseComponent.hpp"
#include "toolkit/extras/ExtrasFixture.hpp"
#include "toolkit/extras/RadioGroup.hpp"
#include "toolkit/extras/SlideBar.hpp"

namespace kipzo {

namespace {

// Three toggle buttons in one group, with indexes 1 to 3 from left to right. Each change of
// selection is recorded as the button's name, an arrow for the direction if there is one, and "
// first" for an initial selection.
struct RadioGroups : ExtrasFixture {
    RadioGroup& group = stage.add<RadioGroup>();
    std::map<char, ToggleButton*> buttons;

    RadioGroups() {
        for (const char name : {'a', 'b', 'c'}) {
            const int index = name - 'a' + 1;
            buttons[name] = &stage.add<ToggleButton>(toolkit, ToggleButton::Params{box(), box()});
            buttons[name]->setPosition({150.f * index, 100});
            group.addButton({{name}, buttons[name], index});
        }
        group.selectedChange.connect(toolkit, [this](const RadioGroup::Change& change) {
            const char* way = !change.direction                                 ? ""
                              : change.direction == RadioGroup::Direction::Left ? "<"
                                                                                : ">";
            events.push_back(change.buttonName + way + (change.initSelect ? " first" : ""));
        });
    }

    // Names of the buttons that are on, in alphabetical order since the map is sorted. The state
    // serves as a repeat count for append, so a button that is off adds nothing.
    std::string active() const {
        std::string names;
        for (const auto& [name, button] : buttons)
            names.append(button->getState(), name);
        return names;
    }
};

TEST_F(RadioGroups, TapsMoveTheSelectionAndTellTheDirection) {
    group.selectButton("b", true);
    // The second tap on "a" hits the selected button and must neither switch it off nor raise an
    // event.
    for (const char name : {'c', 'a', 'a'})
        sim.tap(*buttons[name]);
    EXPECT_THAT(news(), ElementsAre("b> first", "c>", "a<"));
    EXPECT_EQ(active(), "a");
    // No button has index 7, so all of them go off. Selecting by index raises no event, as the
    // empty news below confirms.
    EXPECT_EQ(group.selectIndex(7), "b");
    EXPECT_EQ(active(), "");
    EXPECT_EQ(group.selectIndex(3), "c");
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(RadioGroups, ADisabledGroupIgnoresTapsEvenOnTheExceptedButton) {
    group.selectIndex(1);
    // The named button stays enabled itself, but the group is off, so tapping it must not move the
    // selection away from "a".
    group.setEnable(false, {}, "c");
    EXPECT_FALSE(buttons['b']->isEnabled());
    EXPECT_TRUE(buttons['c']->isEnabled());
    sim.tap(*buttons['b']);
    sim.tap(*buttons['c']);
    EXPECT_EQ(active(), "a");

    // A name the group does not know is refused with false.
    EXPECT_FALSE(group.setEnable(true, "d"));
    EXPECT_TRUE(group.setEnable(true, "b"));
    // The group was given a pointer to this button, so switching to "b" afterwards has to cope
    // with one that has left the stage.
    buttons['c']->remove();
    sim.tap(*buttons['b']);
    EXPECT_THAT(news(), ElementsAre("b>"));
}

using Controls = ExtrasFixture;

TEST_F(Controls, ASliderFollowsTheFingerAlongItsTrackAndShowsItsFillUpToTheThumb) {
    auto& bar = stage.add<SlideBar>(toolkit, SlideBar::Params{box(220, 40), box(200, 20), box(10, 50)});
    bar.setPosition({400, 300});
    bar.background.tint = black;
    listen(bar.onSlide, "slide");
    listen(bar.pressed, "press");
    // The track is 200 wide and centred, so its left end is -100; the thumb starts one unit inside
    // it.
    EXPECT_FLOAT_EQ(bar.thumbBar.x, -99);

    press({400, 300});
    EXPECT_EQ(bar.getProcess(), 0.5);
    // The finger is now at 700, beyond the track's end at 500, and far below the bar. The slider
    // still follows because the touch began on it, and the value is held at 1.
    move({300, 200});
    EXPECT_EQ(bar.getProcess(), 1);
    // Changing the finger directly sends no move, so the release itself must supply the last
    // position.
    finger = {0, 0};
    release();
    EXPECT_EQ(bar.getProcess(), 0);
    EXPECT_EQ(sim.pixelAt({320, 300}), black);
    // The same point moved the slider while the finger was held; as a fresh tap it lies outside
    // and raises nothing.
    sim.tap({700, 500});
    EXPECT_THAT(news(), ElementsAre("slide", "press", "slide"));

    bar.setProcess(0.25);
    // A quarter of 200 from the left end is -100 + 50 = -50, which is 350 on the stage. The pixels
    // at 340 and 360 lie just beside the 10 wide thumb, one on the fill and one on the blackened
    // background.
    EXPECT_EQ(bar.thumbBar.x, -50);
    EXPECT_EQ(sim.pixelAt({340, 300}), white);
    EXPECT_EQ(sim.pixelAt({360, 300}), black);
}

// Four named items a quarter turn apart on a circle around (400, 300), with the first one at the
// top.
struct CircleMenus : ExtrasFixture {
    CircleMenu& menu = stage.add<CircleMenu>(toolkit, CircleMenu::Params{.radius = 150, .itemWidth = 80});
    std::vector<DisplayObject*> items;

    CircleMenus() {
        menu.setPosition({400, 300});
        for (const char* name : {"north", "east", "south", "west"})
            items.push_back(&menu.addItem(button(name, {80, 80})));
        listen(menu.startRotate, "start");
        listen(menu.stopRotate, "stop");
    }
};

TEST_F(CircleMenus, OnlyTheTopItemIsUsedAndOthersTurnThereTheShortWay) {
    sim.tap(*items[0]);
    sim.tap({400, 300});
    // This point is 185 right of and 185 below the middle, about 262 away. The items reach only to
    // 150 + 40 = 190, so it raises nothing, whereas the tap in the middle gave the second "start".
    sim.tap({585, 485});
    EXPECT_THAT(news(), ElementsAre("start", "north", "start"));

    sim.tap({550, 300});
    sim.run(100ms);
    // East reaches the top by turning back from 360 to 270. The long way would pass through small
    // angles and fail here.
    EXPECT_GT(menu.angle(), 270);
    sim.run(150ms);
    EXPECT_FLOAT_EQ(menu.angle(), 270);
    sim.tap(*items[1]);
    EXPECT_THAT(news(), ElementsAre("start", "stop", "start", "east"));

    sim.tap(*items[0]);
    sim.run(100ms);
    const float stoppedAt = menu.angle();
    // A touch during the turn halts it where it is: the angle stays put and no "stop" follows.
    sim.tap({400, 300});
    sim.run(3s);
    EXPECT_EQ(menu.angle(), stoppedAt);
    EXPECT_THAT(news(), ElementsAre("start", "start"));
}

TEST_F(CircleMenus, ItemsGrowOutOfTheMiddle) {
    const Vec2 place = items[3]->position();
    menu.showItem(note("shown"));
    // Items jump to the middle at once, so the real place has to be read before the call.
    EXPECT_EQ(items[3]->position(), Vec2{});
    sim.run(380ms);
    EXPECT_THAT(news(), IsEmpty());
    sim.step();
    EXPECT_THAT(news(), ElementsAre("shown"));
    EXPECT_EQ(items[3]->position(), place);
    EXPECT_EQ(items[3]->yScale, 1);
}

TEST_F(Controls, AStripFansOutAndBackAndIgnoresTapsOnTheWay) {
    using enum CollapseComponent::Direction;
    auto& strip =
        stage.add<CollapseComponent>(toolkit, CollapseComponent::Params{.direction = Left, .gap = 5});
    strip.setPosition({400, 300});
    const auto& first = strip.addItem(box());
    const auto& second = strip.addItem(box());
    // A second strip with another direction and step is made between two items of the first, whose
    // later items must still use the first strip's own settings.
    stage.add<CollapseComponent>(toolkit, CollapseComponent::Params{.direction = Up, .deltaCollapseX = 20});
    const auto& third = strip.addItem(box(60));
    const auto places = [&] { return std::array{first.x, second.x, third.x}; };

    sim.tap(first);
    sim.run(100ms);
    // The strip is still opening, so this tap is dropped; otherwise it would be closing again by
    // the next check.
    sim.tap(first);
    sim.run(50ms);
    // An open item sits at its position in the order times its own width plus the gap: 1 x (100 +
    // 5) = 105 and 2 x (60 + 5) = 130.
    EXPECT_THAT(places(), ElementsAre(0, -105, -130));
    sim.tap(second);
    sim.run(150ms);
    // Closed items line up by their outer edges, 10 apart at -50, -60 and -70. The third is only
    // 60 wide, so its centre is at -70 + 30 = -40.
    EXPECT_THAT(places(), ElementsAre(0, -10, -40));
}

} // namespace

} // namespace kipzo
