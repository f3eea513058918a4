/*
 * Checks the scrolling containers with one simulated finger: the list, its older variant, the
 * horizontal row and the bare movement tracker. Items are buttons that record their name when
 * used, so the event list tells whether a touch ended as a tap or as a scroll. Scroll offsets are
 * zero at the start and negative further on, and most expected values are sums of the finger's
 * earlier moves. Frame by frame swipes matter where speed is measured, while a single move changes
 * only the distance.
 */
#include "toolkit/extras/ExtrasFixture.hpp"
#include "toolkit/extras/ListView.hpp"
#include "toolkit/extras/ListViewBackup.hpp"
#include "toolkit/extras/MovementTracker.hpp"
#include "toolkit/extras/SlideView.hpp"

namespace kipzo {

namespace {

// Builders for views whose top is at the corner, filled with numbered 200 x 100 buttons. The
// second point lies on the first item while the view is unscrolled.
struct ScrollViews : ExtrasFixture {
    static constexpr Vec2 corner{400, 100};
    static constexpr Vec2 onFirstItem{410, 130};

    template <class View, class Params>
    View& filled(Params params, int count = 10) {
        View& view = stage.add<View>(toolkit, std::move(params));
        view.setPosition(corner);
        for (int i = 0; i < count; ++i)
            view.addItem(button("item" + std::to_string(i)));
        return view;
    }

    ListView& list(ListParams params = {.viewableHeight = 301}, int count = 10) {
        return filled<ListView>(std::move(params), count);
    }
    ListViewBackup& backup(ListViewBackup::Params params = {.list = {.viewableHeight = 301}},
                           int count = 10) {
        return filled<ListViewBackup>(std::move(params), count);
    }
    SlideView& row() { return filled<SlideView>(SlideView::Params{.viewableWidth = 391, .gap = 10}); }
};

TEST_F(ScrollViews, AnItemKeepsItsPressUntilTheFingerPassesTheTolerance) {
    // The same check serves lists and rows; "along" is the unit vector of the scrolling direction.
    const auto check = [&](ScrollView& view, ItemBar& items, Vec2 along) {
        const auto& first = dynamic_cast<Widget&>(items.child(0));
        press(onFirstItem);
        // Ten units are still within the tolerance, so the item stays pressed, yet the content
        // already moves with the finger.
        move(along * -10);
        EXPECT_EQ(first.displayState(), "active");
        release();
        EXPECT_THAT(news(), ElementsAre("item0"));

        press(onFirstItem);
        // One unit more takes the press from the item, and the release no longer counts as a tap.
        move(along * -11);
        EXPECT_EQ(first.displayState(), "normal");
        move(along * -600);
        release();
        EXPECT_THAT(news(), IsEmpty());
        // Both gestures add up: 10 + 11 + 600 = 621.
        EXPECT_EQ(items.position(), along * -621);
        // The next view is put in the same place, so this one has to go first.
        view.remove();
    };
    auto& plain = list();
    check(plain, plain.itemGroup(), {0, 1});
    auto& older = backup();
    check(older, older.itemGroup(), {0, 1});
    auto& sideways = row();
    check(sideways, sideways.itemGroup(), {1, 0});
}

TEST_F(ScrollViews, AButtonInsideAnItemIsTappedOrLetGoLikeAnItem) {
    // The view is lower than its single item, so there is something to scroll.
    auto& view = list({.viewableHeight = 50}, 0);
    auto item = std::make_unique<Widget>(engine);
    auto& inner = item->insert(button("inner"));
    view.addItem(std::move(item));
    sim.tap(onFirstItem);
    EXPECT_THAT(news(), ElementsAre("inner"));

    press(onFirstItem);
    // The press belongs to a button nested in the item, and it has to be let go there as well.
    move({0, -20});
    EXPECT_EQ(inner.displayState(), "normal");
    release();
    EXPECT_THAT(news(), IsEmpty());

    engine.input.enableMultitouch();
    press(onFirstItem);
    // The second finger completes its own tap; the first one's later release must not use the
    // button again.
    sim.tap({410, 110}, 1);
    release();
    EXPECT_THAT(news(), ElementsAre("inner")) << "a second finger takes over from the first";
}

TEST_F(ScrollViews, AShortListFollowsAtHalfTheDistanceAndSpringsBackUnlessHeld) {
    // Two items are 200 high in a window of 500, so there is nowhere to scroll. The handler option
    // keeps taps from the items.
    auto& view = list({.viewableHeight = 500, .noItemHandler = true}, 2);
    sim.tap(onFirstItem);
    EXPECT_THAT(news(), IsEmpty());

    press(onFirstItem);
    move({0, -80});
    // Beyond the end the content follows at half the distance, 80 / 2 = 40.
    EXPECT_EQ(view.getScroll(), -40);
    release();
    sim.run(100ms);
    // A touch halfway through the return catches the list, which then stays at -10 for as long as
    // the finger is down. Letting go starts the return again.
    press(onFirstItem);
    sim.run(1s);
    EXPECT_NEAR(view.getScroll(), -10, 0.01);
    release();
    sim.run(200ms);
    EXPECT_EQ(view.getScroll(), 0);
}

TEST_F(ScrollViews, AFlickCarriesOnUntilFrictionOrAnEndStopsIt) {
    auto& view = list({.viewableHeight = 301, .noDeltaScroll = true});
    const std::size_t listeners = engine.listenerCount();
    press(onFirstItem);
    swipe({0, -20}, 1);
    release();
    sim.run(1s);
    EXPECT_EQ(view.getScroll(), -20) << "one frame gives no speed";

    press(onFirstItem);
    swipe({0, -20}, 3);
    release();
    // 20 units per frame at 60 frames a second are 20 / 16.67 = 1.2 per millisecond, negative as
    // the finger moves up.
    EXPECT_NEAR(view.vy(), -1.2, 0.001);
    sim.run(2s);
    // 20 + 60 come from the two swipes, and about 350 more from coasting until friction ends it.
    EXPECT_NEAR(view.getScroll(), -80 - 350, 5);
    // The frame listener used for coasting must be gone once the list is at rest.
    EXPECT_EQ(engine.listenerCount(), listeners);

    press(onFirstItem);
    swipe({0, 150}, 2);
    // 150 in a frame would be 9 per millisecond, so the speed is held at its limit of 7.
    EXPECT_EQ(view.vy(), 7);
    release();
    sim.run(1s);
    // The remaining distance is shorter than the coasting would be, so the top stops the list
    // exactly at 0.
    EXPECT_EQ(view.getScroll(), 0);
}

TEST_F(ScrollViews, TheEnderStaysLastAndTheMaskClipsSightAndTouch) {
    // The ender is given before the items are added, and each new item must be placed in front of
    // it.
    auto& view = list({.viewableHeight = 150, .gap = 10, .ender = button("ender", {300, 50})}, 2);
    const auto& ender = view.itemGroup().child(2);
    // Two gaps and items make 220, and the ender's own gap leads to 230.
    EXPECT_EQ(ender.contentBounds().top, corner.y + 230);
    EXPECT_EQ(view.inputPlane().contentBounds().size(), (Size{300, 281}));

    view.setMask(300, 150);
    EXPECT_EQ(sim.pixelAt({400, 240}), white);
    EXPECT_NE(sim.pixelAt({400, 260}), white);
    // The ender's middle is at 355, below the mask that ends at 250, so this tap must not reach
    // it. After scrolling it is at 224 and the same tap works, which gives the single event.
    sim.tap(ender);
    view.setScrollWithTime(-1000, 100ms);
    sim.run(100ms);
    // The target is limited to what there is to see: 281 of content minus the 150 of the window.
    EXPECT_EQ(view.getScroll(), -131);
    sim.tap(ender);
    EXPECT_THAT(news(), ElementsAre("ender"));

    view.removeItem(view.itemGroup().child(0));
    EXPECT_EQ(view.inputPlane().contentBounds().bottom, ender.contentBounds().bottom);
}

TEST_F(ScrollViews, APullFarEnoughAsksForOneRefresh) {
    // Must come before the view, whose refresh indicator is built from this atlas.
    toolkit.textures.loadAtlas("listTexture");
    auto& view = backup({.list = {.viewableHeight = 301}, .createTextLoad = true});
    listen(view.releaseUpdate, "refresh");
    const RefreshIndicator& load = *view.load;
    // Pulls the first item down, waits for the arrow to finish turning, and returns which text is
    // visible and the arrow's angle. The finger stays down until letGo.
    const auto pull = [&](float distance) {
        press(onFirstItem);
        move({0, distance});
        sim.run(250ms);
        return std::tuple(load.text1.isVisible, load.text2.isVisible, load.text3.isVisible,
                          load.arrow.rotation);
    };
    // Ends the pull. The indicator disappears at once, the list needs 200 ms to return, and the
    // result is what was raised meanwhile.
    const auto letGo = [&] {
        release();
        EXPECT_FALSE(load.isVisible);
        sim.run(200ms);
        EXPECT_EQ(view.getScroll(), 0);
        return news();
    };

    // A pull counts at half its length, so 348 gives 174 and falls just short, while 350 gives 175
    // and turns the arrow.
    EXPECT_EQ(pull(348), std::tuple(true, false, false, 0));
    EXPECT_TRUE(load.isVisible);
    EXPECT_FLOAT_EQ(load.contentBounds().bottom, corner.y + 174 - 20);
    EXPECT_THAT(letGo(), IsEmpty());
    EXPECT_EQ(pull(350), std::tuple(false, true, false, 180));
    EXPECT_THAT(letGo(), ElementsAre("refresh"));
    // The first refresh is still loading, so an equally long pull shows the third text and asks
    // for nothing. Clearing isLoading allows the next request.
    EXPECT_EQ(pull(350), std::tuple(false, false, true, 0));
    EXPECT_THAT(letGo(), IsEmpty());
    view.isLoading = false;
    EXPECT_EQ(pull(350), std::tuple(false, true, false, 180));
    EXPECT_THAT(letGo(), ElementsAre("refresh"));
}

TEST_F(ScrollViews, TheOlderListFlingsByTheFingersLeadOverItsFollower) {
    auto& view = backup();
    press(onFirstItem);
    move({0, -150});
    // The pause lets the follower catch up with the finger, so no lead is left to fling with.
    sim.run(100ms);
    release();
    EXPECT_FALSE(view.isOnTouch());

    press(onFirstItem);
    move({0, -150});
    release();
    sim.run(330ms);
    EXPECT_TRUE(view.isOnTouch());
    sim.step();
    EXPECT_FALSE(view.isOnTouch());
    // 150 for each of the two drags and another 150 for the fling, the full lead at an immediate
    // release.
    EXPECT_EQ(view.getScroll(), -450);

    // Both directions have to give the same result, whichever end the check begins from.
    for (const int direction : {1, -1}) {
        view.scrollDirection = direction;
        view.setScroll(-400);
        view.checkView();
        // With a window of 301, items are kept while their top is within about one window height
        // of it. At -400 the first two tops are at -400 and -300, so only the second stays. At 0
        // the limit falls between 600 and 700.
        EXPECT_FALSE(view.itemGroup().child(0).isVisible);
        EXPECT_TRUE(view.itemGroup().child(1).isVisible);
        view.setScroll(0);
        view.checkView();
        EXPECT_TRUE(view.itemGroup().child(6).isVisible);
        EXPECT_FALSE(view.itemGroup().child(7).isVisible);
    }
}

TEST_F(ScrollViews, ItemsUnderAHeaderCanBeRotatedAndCleared) {
    auto& view =
        backup({.list = {.viewableHeight = 200, .gap = 10, .ender = box()}, .header = box(400, 60)}, 3);
    const auto topOf = [&](int item) { return view.itemGroup().child(item).contentBounds().top - corner.y; };
    // The header is centred on the view's top, so 30 of its 60 lie below it; with the gap the
    // first item starts at 40.
    EXPECT_EQ(topOf(0), 40);
    EXPECT_EQ(view.getMaxScroll(), 381 - 200 + 60);

    // The new item goes to the front and the last one leaves, so the count and all the places stay
    // the same. The fourth place is the ender's.
    view.addItemWithRemove(button("new"));
    EXPECT_THAT((std::array{topOf(0), topOf(1), topOf(2), topOf(3)}), ElementsAre(40, 150, 260, 370));
    view.setScroll(-100);
    sim.tap(corner);
    // After scrolling by 100 this item's middle is at 210, just outside the window of 200, so the
    // tap is ignored.
    sim.tap(view.itemGroup().child(2));
    EXPECT_THAT(news(), ElementsAre("new"));

    view.removeAllItem();
    ASSERT_EQ(view.itemGroup().numChildren(), 1u);
    // Clearing keeps the ender, which moves up to the first place, and also undoes the scrolling.
    EXPECT_EQ(topOf(0), 40);
    // The touch area begins below the header at 130 and is as wide as it, 400. Its height is the
    // gap, the ender and one more: 10 + 40 + 1 = 51.
    EXPECT_EQ(view.inputPlane().contentBounds(), (Rect{200, 130, 600, 181}));
}

TEST_F(ScrollViews, ARowFlingsWithItsLastStepAndNoFartherThanItsEnd) {
    auto& view = row();
    EXPECT_EQ(view.getMaxSlide(), 1700);
    // Makes one step, waits half a second with the finger down, then lets go. The wait does not
    // cancel the fling, as it depends on the last step and not on recent speed.
    const auto fling = [&](float step) {
        press(onFirstItem);
        sim.step();
        move({step, 0});
        sim.run(500ms);
        release();
        sim.run(200ms);
        return view.getSlide();
    };
    EXPECT_NEAR(fling(-11), -11, 0.01);
    // A step of 11 moves the row but gives no fling, whereas 50 adds three times itself, 150.
    EXPECT_NEAR(fling(-50), -11 - 50 - 150, 0.01);
    listen(view.onMove, "move");
    // From -211 the step and its fling would end at 189, so the row stops at its beginning.
    EXPECT_EQ(fling(100), 0);
    EXPECT_THAT(news(), ElementsAre("move", "move"));

    view.gotoLeft();
    // The jump goes 50 past the beginning. A plain press and release is then enough to bring the
    // row back to 0.
    EXPECT_EQ(view.getSlide(), 50);
    press({460, 100});
    release();
    sim.run(200ms);
    view.gotoRight();
    EXPECT_EQ(view.getSlide(), -100);
}

TEST_F(ScrollViews, ATrackerReportsStepsDistanceAndALimitedSpeed) {
    auto& tracker = stage.add<MovementTracker>(MovementTracker::Params{.width = 100});
    tracker.setPosition(corner);
    std::vector<Vec2> moves;
    std::vector<float> speeds;
    tracker.onMove.connect(toolkit, [&](float delta, float distance) { moves.push_back({delta, distance}); });
    tracker.onRelease.connect(toolkit, [&](Vec2, float vx) { speeds.push_back(vx); });

    sim.tap({400, 410});
    press(corner);
    swipe({200, 0}, 1);
    swipe({-200, 0}, 1);
    release();
    tracker.disabled = true;
    sim.tap(corner);
    // Each pair is the step and the distance from where the finger went down, so the way back ends
    // at 0.
    EXPECT_THAT(moves, ElementsAre(Vec2{200, 200}, Vec2{-200, 0}));
    // The tap has no speed. The swipe ends with 200 to the left in a frame, 12 per millisecond,
    // which is limited to 5.
    EXPECT_THAT(speeds, ElementsAre(0, -5));

    tracker.autoScroll();
    sim.step();
    // Friction takes a twentieth per frame: 5 x 0.95 = 4.75. It works even on a disabled tracker,
    // and the speed finally becomes exactly 0 instead of shrinking forever.
    EXPECT_FLOAT_EQ(tracker.vx, -4.75);
    sim.run(3s);
    EXPECT_EQ(tracker.vx, 0);
}

} // namespace

} // namespace kipzo
