/*
 * Checks the basic widgets and effects on a simulated engine: alignment, display states, item
 * bars, attention, zooms, shakes and masks, and finally the choice of image resolution. Most tests
 * put plain boxes on the stage, start something, advance the simulated clock and compare
 * positions, scales or alpha. Times accumulate within a test, so inserting another run shifts what
 * later expectations see. The device test builds its own simulations because it needs two
 * different screen heights.
 */
#include "toolkit/Environment.hpp"
#include "toolkit/ToolkitFixture.hpp"
#include "toolkit/WidgetGroup.hpp"

namespace kipzo {

namespace {

using Widgets = ToolkitFixture;

TEST_F(Widgets, AlignReachesContentCoordinatesThroughAScaledParent) {
    auto& parent = stage.add<Group>();
    // With this scale the 100 x 40 box covers 200 x 80 in content coordinates, so an alignment
    // that ignored the parent would miss by a visible amount.
    parent.setScale(2);
    parent.x = 100;
    auto& object = parent.insert(box());
    object.y = 7;

    // No vertical edge is given, so y has to keep its 7.
    align(object, {.left = 20});
    EXPECT_EQ(object.contentBounds().left, 20);
    EXPECT_EQ(object.y, 7);
    align(object, {.right = 700, .bottom = 600});
    // The other two edges follow from the scaled size: 700 - 200 = 500 and 600 - 80 = 520.
    EXPECT_EQ(object.contentBounds(), (Rect{500, 520, 700, 600}));

    // The object jumps to the given edge at once and then travels back to where it was, so the
    // alignment names the start of the move, not its end.
    moveFromAlignment(object, {.bottom = 0}, {.time = 100ms});
    EXPECT_EQ(object.contentBounds().bottom, 0);
    sim.run(100ms);
    EXPECT_EQ(object.contentBounds().bottom, 600);
    alignGroupWithTransition(object, {.top = 0, .right = 0}, {.time = 100ms});
    sim.run(100ms);
    // This alignment works in the parent's coordinates, unlike the ones above: the right edge at 0
    // puts the centre at -50, half the unscaled width, and the top edge at 0 puts it at 20.
    EXPECT_EQ(object.position(), (Vec2{-50, 20}));
}

TEST_F(Widgets, OneDisplayStateShowsAtATimeUnderAnyOfItsNames) {
    auto& widget = stage.add<Widget>();
    widget.addDisplayStates(DisplayState{"a", box()}, DisplayState{"b", box()},
                            DisplayState{"none", nullptr});
    // The copy is a second name for the same object, which is why the child count below stays at
    // 2.
    widget.copyDisplayState("a", "z");
    for (const auto* name : {"a", "z"}) {
        // Going to "b" first forces a real switch for each name; otherwise the second round would
        // start with the right object already showing.
        widget.setDisplayState("b");
        widget.setDisplayState(name);
        EXPECT_TRUE(widget.state("a").isVisible);
        EXPECT_FALSE(widget.state("b").isVisible);
    }
    EXPECT_EQ(widget.numChildren(), 2u);
    // A state registered with a null object is reported like a name that was not registered.
    EXPECT_THAT([&] { widget.setDisplayState("none"); }, failsWith("Unknown state:none"));
    EXPECT_THAT([&] { widget.copyDisplayState("c", "d"); }, failsWith("State c does not exist"));
}

TEST_F(Widgets, ARowPutsItsGapAfterEachItemAndAColumnBefore) {
    // The background is 400 wide and centred, so the row begins at -200.
    auto& row = stage.add<HorizontalItemBar>(toolkit, ItemBarParams{.gap = 10, .background = box(400, 40)});
    EXPECT_EQ(row.addItem(box()).contentBounds().left, -200);
    // The first item ends at -100; the gap of 10 and the extra offset of 5 lead to -85.
    EXPECT_EQ(row.addItem(box(), 5).contentBounds().left, -85);

    auto& column = stage.add<VerticalItemBar>(toolkit, ItemBarParams{.gap = 10});
    EXPECT_EQ(column.addItem(box()).contentBounds().top, 10);
    // The removed item had taken 60 to 100. The next one starts at 60 again, so removal has to
    // give the space back.
    column.removeItem(column.addItem(box()));
    EXPECT_EQ(column.addItem(box()).contentBounds().top, 60);
    // The distance passed here stands in for the bar's gap: 10 - 2 = 8 above the first item, and
    // 100 + 2 = 102 below the last one in the next line.
    EXPECT_EQ(column.insertItemTop(box(), 2).contentBounds().bottom, 8);
    EXPECT_EQ(column.insertItemBottom(box(), 2).contentBounds().top, 102);
}

TEST_F(Widgets, AttentionPulsesTwiceOrUntilTouched) {
    auto& widget = stage.add<TouchWidget>(toolkit);
    widget.insert(box());
    widget.setAttention(true);
    // Each time is added to the ones before, so alpha is sampled after 5, 7, 19, 21 and 40
    // seconds, with the two dips at 7 and 21.
    for (const auto& [time, alpha] : {std::pair{5s, 1.f}, {2s, 0.5f}, {12s, 1.f}, {2s, 0.5f}, {19s, 1.f}}) {
        sim.run(time);
        EXPECT_NEAR(widget.alpha, alpha, 0.02f);
    }

    widget.setAttention(true);
    // Six seconds is on the way into the first dip, so the tap has an alpha below 1 to restore.
    sim.run(6s);
    sim.tap(widget);
    sim.run(1s);
    EXPECT_EQ(widget.alpha, 1);
    // Without a pulse running, a tap must leave an alpha set by someone else alone.
    widget.alpha = 0.5f;
    sim.tap(widget);
    EXPECT_EQ(widget.alpha, 0.5f);
}

TEST_F(Widgets, APopInKeepsAMirrorAndCanBeCancelledByItsTag) {
    auto& object = stage.insert(box());
    object.xScale = -1;
    toolkit.effect.zoomInAppear(object, 400ms).then(note("done"));
    // The pop starts at a tenth of the object's own scale, sign included, before a frame has run.
    // It then overshoots to 1.2 times and settles exactly on the original.
    EXPECT_EQ(object.xScale, -0.1f);
    sim.run(100ms);
    EXPECT_EQ(object.xScale, -1.2f);
    sim.run(300ms);
    EXPECT_EQ((Vec2{object.xScale, object.yScale}), (Vec2{-1, 1}));
    EXPECT_EQ(news().size(), 1u);

    toolkit.effect.zoomInAppear(object).then(note("done"));
    // Cancelling by tag must also drop the completion callback, or code waiting for the pop would
    // go on as if it had finished.
    engine.transitions.cancel(Effect::popInTag);
    sim.run(1s);
    EXPECT_TRUE(news().empty());
}

TEST_F(Widgets, AnElasticZoomSpringsLessWhenTallAndAlwaysToItsFirstScale) {
    // At scale 0.5 the heights show as 120 and 121, on either side of the limit. The peaks are 1.2
    // and 1.1 times the first scale: 0.5 x 1.2 = 0.6 and 0.5 x 1.1 = 0.55.
    for (const auto& [height, peak] : {std::pair{240.f, 0.6f}, {242.f, 0.55f}}) {
        auto& object = stage.insert(box(10, height));
        object.setScale(0.5f);
        toolkit.effect.elasticZoom(object);
        sim.run(100ms);
        EXPECT_FLOAT_EQ(object.xScale, peak);
        // The second zoom starts at the peak of the first. It has to return to the remembered 0.5,
        // as taking the current scale for its base would let the object grow with each call.
        toolkit.effect.elasticZoom(object);
        sim.run(400ms);
        EXPECT_EQ(object.xScale, 0.5f);
    }
}

TEST_F(Widgets, AShakeNeverRepeatsAQuadrantAndEndsWhereItBegan) {
    auto& object = stage.insert(box());
    object.setPosition({30, 40});
    const Task shake = toolkit.effect.shake(object, 20, 50ms, 2, 4);
    // Both signs start as positive, so the first jump is also expected to leave that quadrant.
    std::pair quadrant{true, true};
    for (int step = 1; step < 20; ++step) {
        sim.run(50ms);
        const Vec2 offset = object.position() - Vec2{30, 40};
        // Offsets lie between 2 and 4 on either side, hence 3 with a tolerance of 1.
        EXPECT_NEAR(std::abs(offset.x), 3, 1);
        const std::pair next{offset.x > 0, offset.y > 0};
        EXPECT_NE(std::exchange(quadrant, next), next);
    }
    // The twentieth step makes no new jump but puts the object back, which is why the loop stops
    // at 19.
    sim.run(50ms);
    EXPECT_FALSE(shake.isRunning());
    EXPECT_EQ(object.position(), (Vec2{30, 40}));
}

TEST_F(Widgets, AMaskIsScaledOnlyAlongTheSizesGiven) {
    auto& object = stage.insert(box());
    // No width is given, so the horizontal scale stays 1, while 277 / 554 gives the vertical 0.5.
    setMask(object, Mask::rectangle({0, 0, 554, 554}), {.x = 3, .height = 277});
    EXPECT_EQ((Vec2{object.mask()->xScale, object.mask()->yScale}), (Vec2{1, 0.5f}));
    EXPECT_EQ(object.mask()->x, 3);
}

TEST(Device, IsHighDefinitionFromAHeightOf480) {
    Simulation low({.content = {800, 479}});
    Simulation high({.content = {800, 480}});
    EXPECT_EQ(Device::check(low.engine).imagePath("a.png"), "gfx/sd/a.png");
    // Small images are scaled from a height of 320 and large ones from 640, so the factor drops
    // from about 1.5 to 480 / 640 = 0.75 when the height reaches 480.
    EXPECT_EQ(Device::check(low.engine).resourceScale, 479.f / 320);
    EXPECT_EQ(Device::check(high.engine).imagePath("a.png"), "gfx/hd/a.png");
    EXPECT_EQ(Device::check(high.engine).resourceScale, 0.75f);
}

} // namespace

} // namespace kipzo
