/*
 * Measures the hero's bounce, steering, dive and pinwheel, and how the camera follows, against
 * fixed numbers. The tests steer by setting level.tilt, let time pass with run or await, and then
 * read the hero or the camera. awaitWindUp brings the hero to the ground at a known point of its
 * bounce, from which times and heights can be counted. y grows downwards, so a negative vy means
 * rising.
 */
#include "support/HeroLevel.hpp"

namespace kipzo {
namespace {

TEST(HeroMotion, ABounceRestsFor150MsAndRisesAbout224InAlternatingPoses) {
    HeroLevel level;
    Player& hero = level.player();
    level.awaitWindUp();
    const float ground = hero.y;
    const Millis landing = level.engine.now();
    EXPECT_NEAR(ground, HeroLevel::standingY, 12);
    EXPECT_EQ(hero.displayState(), "up");

    level.await([&] { return hero.vy < 0; });
    EXPECT_NEAR((level.engine.now() - landing).count(), 150, 1);
    EXPECT_NEAR(ground - level.peakWithin(800ms), 224, 7);
    EXPECT_EQ(hero.displayState(), "down2");

    level.awaitWindUp();
    // One whole bounce is 1400 ms from landing to landing: 150 of rest and some 1250 in the air.
    EXPECT_NEAR((level.engine.now() - landing).count(), 1400, 50);
    EXPECT_EQ(hero.displayState(), "up2");
}

TEST(HeroMotion, TiltSetsSpeedAndFacing) {
    struct Case {
        float tilt, distance, facing;
    };
    HeroLevel level;
    // A negative tilt goes right. Speed grows with the tilt up to a quarter and then stays: 0.125
    // is half of 0.25 and gives 175, half of 350, while -1 gives no more than -0.25. A level tilt
    // turns the hero back to the right after the leftward case.
    for (const auto [tilt, distance, facing] :
         {Case{-0.25f, 350, 1}, {-1, 350, 1}, {0.125f, -175, -1}, {0, 0, 1}}) {
        const float start = level.player().x;
        level.tilt = tilt;
        level.run(1s);
        EXPECT_NEAR(level.player().x - start, distance, 1) << tilt;
        EXPECT_EQ(level.player().xScale, facing) << tilt;
    }
}

TEST(HeroMotion, AWallStopsItAndAReflectWallTurnsItBackForHalfASecond) {
    HeroLevel level("wall 700..760 -900..0\nreflect_wall 100..160 -900..0");
    Player& hero = level.player();
    level.tilt = HeroLevel::fullRight;
    level.run(2s);
    EXPECT_NEAR(hero.x + Player::torsoBox.right, 700, 7);

    level.tilt = HeroLevel::fullLeft;
    level.await([&] { return hero.vx < 0; }, 50ms);
    level.await([&] { return hero.vx > 0; });
    EXPECT_NEAR(hero.x + Player::torsoBox.left, 160, 7);
    EXPECT_TRUE(hero.isDisableControl);
    // The tilt has been full left all along, so once the half second is over the hero heads for
    // the wall again.
    level.run(550ms);
    EXPECT_LT(hero.vx, 0);
}

TEST(HeroMotion, AHeldDiveSitsOnTheGroundUntilItsReleaseOrForFiveSeconds) {
    HeroLevel level;
    Player& hero = level.player();
    for (const bool releases : {true, false}) {
        level.await([&] { return hero.vy < 0 && hero.y < -300; });
        hero.dropDown();
        EXPECT_GT(hero.vy, 0);
        level.await([&] { return hero.displayState() == "onGround"; }, 400ms);

        const Vec2 seat = hero.position();
        level.tilt = HeroLevel::fullLeft;
        // 4900 ms stays just under the five seconds after which the hero must start again without
        // a release; the 150 ms below take it past them.
        level.run(releases ? 1s : 4900ms);
        EXPECT_EQ(hero.position(), seat);
        EXPECT_EQ(hero.facing(), -1);
        level.tilt = 0;

        if (releases)
            hero.dropDown(true);
        level.await([&] { return hero.isJumping; }, 150ms);
        level.expectOrdinaryHero();
    }
}

TEST(HeroMotion, ThePinwheelLiftsSteadilyAndIsRefusedDuringAWindUpOrADive) {
    HeroLevel level;
    Player& hero = level.player();
    level.awaitWindUp();
    EXPECT_FALSE(hero.activePinwheel());
    // By now the rest of 150 ms is over and the hero is in the air, where the pinwheel is
    // accepted.
    level.run(400ms);
    ASSERT_TRUE(hero.activePinwheel());
    const float start = hero.y;
    level.run(2s);
    EXPECT_NEAR(start - hero.y, 100, 1);
    EXPECT_EQ(std::ranges::count(level.sounds, "c13"), 5);

    hero.deactivePinwheel();
    hero.dropDown();
    EXPECT_FALSE(hero.activePinwheel());
    hero.dropDown(true);
    level.expectOrdinaryHero();
}

TEST(HeroCamera, LooksAheadAndStopsAtTheWorldsLeftEnd) {
    HeroLevel level;
    const Group& camera = level.map()->camera();
    const float leftLine = 320 + level.engine.screen.originX / 2;
    level.tilt = HeroLevel::fullRight;
    level.run(4s);
    // The two lines mirror each other about x 400: with an originX of -80 they would be 280 and
    // 520. Running right, the hero is kept at the left one, which leaves the longer view ahead.
    EXPECT_NEAR(level.player().localToContent().x, leftLine, 12);

    level.tilt = HeroLevel::fullLeft;
    level.run(2s);
    EXPECT_NEAR(level.player().localToContent().x, 800 - leftLine, 12);
    level.await([&] { return level.player().x < 100; });
    EXPECT_NEAR(camera.getLoc().x, 0, 18);
}

TEST(HeroCamera, RisesTwoScreensExceptInTheTallStageAndSinksToTheBottomLine) {
    for (const auto& [mapKey, top] : {std::pair{"Valley 3", -1280.f}, {"DarkForest 2", -1920.f}}) {
        HeroLevel level;
        level.game.userData.setCurrentMap(mapKey);
        level.player().remove();
        level.map()->spawnPlayer();
        level.runUntilHeroAppears();
        const Group& camera = level.map()->camera();
        // Fast enough to take the hero beyond the limit, so the camera must rest exactly on it:
        // two or three times 640, against one at the bottom.
        level.player().vy = -2400;
        level.await([&] { return level.player().vy > 0; });
        EXPECT_EQ(camera.getLoc().y, top);
        level.awaitWindUp();
        EXPECT_NEAR(camera.getLoc().y, -640, 14);
    }
}

TEST(HeroCamera, LookingDownLeavesARisingHeroAndKeepsAFallingOneHigh) {
    HeroLevel level;
    level.dropHero({400, -950});
    level.player().lookDown(true);
    const float start = level.map()->camera().getLoc().y;
    level.run(300ms);
    EXPECT_NEAR(level.map()->camera().getLoc().y - start, level.player().y + 950, 1);

    const float lowered = level.map()->camera().getLoc().y;
    level.player().vy = -950;
    level.await([&] { return level.player().vy > -50; });
    EXPECT_LT(level.player().localToContent().y, 0);
    EXPECT_EQ(level.map()->camera().getLoc().y, lowered);
}

} // namespace
} // namespace kipzo
