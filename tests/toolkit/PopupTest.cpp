/*
 * Opens and closes popups in simulated time and checks their animation, their callbacks and who
 * gets the touches. The fixture's popups have a close button that merely reports its press, so a
 * test has to hide the popup itself. Open popups also stand on a stack in the toolkit, which the
 * back key works through from the top. The sliding kind keeps off that stack.
 */
#include "toolkit/Popup.hpp"
#include "toolkit/ActionButton.hpp"
#include "toolkit/SlidePopup.hpp"
#include "toolkit/ToolkitFixture.hpp"

namespace kipzo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Popups : ToolkitFixture {
    Button& addButton(Group& parent, const std::string& event) {
        auto& button =
            parent.add<ActionButton>(toolkit, ActionButton::Params{.normal = box(), .active = box()});
        listen(button.performAction, event);
        return button;
    }

    Popup& popup(const std::string& name) {
        auto& made = stage.add<Popup>(toolkit);
        auto content = std::make_unique<Group>(engine);
        // Set before the content is handed over, so that the popup takes 0.8 as the resting scale
        // that its animation ends at.
        content->setScale(0.8f);
        made.btnClose = addButton(*content, "close " + name);
        made.setContent(std::move(content));
        return made;
    }
};

TEST_F(Popups, ZoomInAndOutAroundTheirRestingScaleAndThenReport) {
    Popup& card = popup("card");
    listen(card.onShow, "onShow");
    // Looks at the popup from within the callback: onHide must come while it is still visible.
    card.onHide.connect(card, [&] { events.push_back(card.isVisible ? "onHide" : "onHide too late"); });
    EXPECT_EQ(card.content().contentBounds().center(), engine.screen.center());

    card.show(note("shown"));
    // The zoom starts at half the resting scale, 0.4, and overshoots to 1.15 times 0.8, which is
    // 0.92, before it settles.
    EXPECT_EQ(card.content().xScale, 0.4f);
    EXPECT_EQ(card.alpha, 0);
    sim.run(150ms);
    EXPECT_FLOAT_EQ(card.content().xScale, 0.92f);
    EXPECT_THAT(news(), IsEmpty());
    sim.run(150ms);
    EXPECT_THAT(news(), ElementsAre("onShow", "shown"));

    card.hide(note("hidden"), true);
    sim.run(200ms);
    EXPECT_THAT(news(), ElementsAre("onHide", "hidden"));
    EXPECT_FALSE(card.isVisible);
    // The fade is undone once the popup is out of sight, ready for the next time.
    EXPECT_EQ(card.alpha, 1);
}

TEST_F(Popups, TheBackdropSwallowsTouchesOutToTheScreensEdgeEvenWhenHidden) {
    Button& below = addButton(stage, "below");
    // Close to the left edge of the screen, outside the stage proper.
    below.setPosition({-160, 20});
    Popup& card = popup("card");
    card.setBackground(false);
    card.show();
    sim.run(1s);
    // The first tap is swallowed although the background is turned off. The same tap after hiding
    // gets through.
    sim.tap(below);
    sim.tap(*card.btnClose);
    card.hide();
    sim.run(1s);
    sim.tap(below);
    EXPECT_THAT(news(), ElementsAre("close card", "below"));
}

TEST_F(Popups, TheBackKeyFindsTheTopmostOfThoseStillOpen) {
    Popup& a = popup("a");
    Popup& b = popup("b");
    Popup& c = popup("c");
    for (Popup* each : {&a, &b, &c})
        each->show();
    // Pressing the close button does not hide "c", which stays on top until it is removed.
    toolkit.pressTopPopupClose();
    a.hide();
    // Hiding twice must not take another popup off the stack.
    a.hide();
    c.remove();
    toolkit.pressTopPopupClose();
    b.btnClose = nullptr;
    // A popup without a close button still uses up the back key: the result is true though nothing
    // is pressed.
    EXPECT_TRUE(toolkit.pressTopPopupClose());
    b.hide();
    EXPECT_FALSE(toolkit.pressTopPopupClose());
    EXPECT_THAT(news(), ElementsAre("close c", "close b"));
}

TEST_F(Popups, OneShownAgainWhileItHidesStaysInSight) {
    Popup& card = popup("card");
    card.hide();
    sim.run(100ms);
    // The hiding is under way, and its end must not make the popup invisible after it was shown
    // again.
    card.show();
    sim.run(1s);
    EXPECT_TRUE(card.isVisible);
    EXPECT_EQ(card.alpha, 1);
}

TEST_F(Popups, OneWithoutContentCannotBeShown) {
    EXPECT_THAT([&] { stage.add<Popup>(toolkit).show(); }, failsWith("no content"));
    // The failed call leaves no entry that the back key could find.
    EXPECT_TRUE(toolkit.showPopup.empty());
}

TEST_F(Popups, SlidingOnesDockAtTheirEdgeAndStayOffTheStack) {
    // The stage is 640 high. The first panel starts 20 below it and docks 20 above its lower edge;
    // the second does the same at the top.
    const std::tuple<SlidePopup&, float, float> cases[] = {{stage.add<NewPopup>(toolkit), 660, 620},
                                                           {stage.add<PopupDown>(toolkit), -20, 20}};
    for (const auto& [panel, away, docked] : cases) {
        const DisplayObject& content = panel.setContent(box());
        panel.show(note("shown"));
        EXPECT_EQ(content.y, away);
        sim.run(250ms);
        EXPECT_EQ(content.position(), (Vec2{400, docked}));
        EXPECT_TRUE(toolkit.showPopup.empty());
        panel.hide(note("hidden"));
        sim.run(250ms);
        EXPECT_FALSE(panel.isVisible);
        EXPECT_THAT(news(), ElementsAre("shown", "hidden"));
    }
}

} // namespace

} // namespace kipzo
