/*
 * Closes and opens the iris mask over the stage and checks it by pixels, touch blocking, sounds
 * and simulated time. White means that the rectangle below is seen, black that the mask covers it.
 */
#include "popups/GameFixture.hpp"

namespace kipzo {

namespace {

struct IrisTest : GameFixture {
    IrisTest() {
        stage.add<Rectangle>(game.screen.actualSize()).setPosition(game.screen.center());
        stubScene("first");
        stubScene("second");
        play.engine.scenes.gotoScene("first");
    }

    Iris& iris = game.iris;
};

TEST_F(IrisTest, ClosesOnItsPointAndReopensForTheNextScreen) {
    const Task closing = iris.close({200, 200});
    // At 1300 ms the point is still uncovered; the 300 ms or so that remain make about 1600 ms for
    // the whole closing.
    play.run(1300ms);
    EXPECT_EQ(play.pixelAt({200, 200}), white);
    EXPECT_EQ(play.pixelAt({700, 500}), black);
    EXPECT_THAT(timeOf(closing), takesAbout(300));
    EXPECT_TRUE(game.toolkit.isTouchBlocked());

    play.run(5s);
    ASSERT_TRUE(iris.needRemoveMask());
    play.engine.scenes.gotoScene("second");
    EXPECT_THAT(timeOf(iris.reopen()), takesAbout(1000));
    EXPECT_EQ(stage.mask(), nullptr);
    // Nothing is left to open, so this takes no time and, as the list below shows, makes no sound.
    EXPECT_EQ(timeOf(iris.reopen()), 0);
    EXPECT_THAT(play.sounds, testing::ElementsAre("u22", "u21"));
}

TEST_F(IrisTest, AMiniPortalLeavesTouchAloneAndOpensElsewhere) {
    timeOf(iris.close({200, 200}, Iris::onMiniPortal));
    EXPECT_FALSE(game.toolkit.isTouchBlocked());
    EXPECT_FALSE(iris.needRemoveMask());

    iris.open(Vec2{700, 500});
    play.run(250ms);
    EXPECT_EQ(play.pixelAt({200, 200}), black);
    EXPECT_EQ(play.pixelAt({700, 500}), white);
}

TEST_F(IrisTest, NeverStaysShutByAccident) {
    iris.close({200, 200});
    play.run(1s);
    play.engine.transitions.cancelAll();
    play.run(50ms);
    EXPECT_EQ(stage.mask(), nullptr) << "after being cancelled";
    EXPECT_FALSE(iris.needRemoveMask());

    timeOf(iris.close({200, 200}));
    // Nobody calls reopen() here, unlike in the first test, so the mask must go by itself within
    // 1100 ms of the change.
    play.engine.scenes.gotoScene("second");
    play.run(1100ms);
    EXPECT_EQ(stage.mask(), nullptr) << "on a scene that does not open it";
}

} // namespace

} // namespace kipzo
