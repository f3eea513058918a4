/*
 * Puts walls, ledges and ground around a HeroLevel hero through the level's text, and checks that
 * pushes, dives and bounces end on the right side of them.
 */
#include "support/HeroLevel.hpp"

namespace kipzo {
namespace {

TEST(HeroSurroundings, AKnockBackEndsAtTheWallBehindTheHero) {
    for (const char* kind : {"wall", "reflect_wall"}) {
        SCOPED_TRACE(kind);
        HeroLevel level(fmt::format("{} 880..920 -900..-110", kind));
        Player& hero = level.player();
        level.dropHero({965, -400});
        level.tilt = HeroLevel::fullRight;
        level.addProp(EntityKind::EnemyFire, {1020, -500, 1040, -300});
        level.await([&] { return hero.isDisabled; });
        level.run(300ms);
        // The torso ends 2 from the wall's right face at 920. Without the wall, a push of 122.5
        // from about 965 would end near 842.
        EXPECT_NEAR(hero.x + Player::torsoBox.left, 922, 1);
    }
}

TEST(HeroSurroundings, TwoWallsOneAboveTheOtherHoldLikeOne) {
    HeroLevel level("wall 880..920 -900..-300\nwall 880..920 -300..-110");
    level.tilt = HeroLevel::fullRight;
    // Enough time for 2100 at 350 a second, so a hero that slipped through at the seam at -300
    // would be far beyond 880.
    level.run(6s);
    EXPECT_LT(level.player().x, 880);
}

TEST(HeroSurroundings, ADiveOrAShortGlideRightAfterTheTakeOffDoesNotSinkThroughTheGround) {
    const std::pair<const char*, std::function<void(HeroLevel&)>> moves[] = {
        {"dive", [](HeroLevel& level) { level.player().dropDown(), level.player().dropDown(true); }},
        {"glide", [](HeroLevel& level) {
             EXPECT_TRUE(level.player().activePinwheel());
             level.player().deactivePinwheel();
         }}};
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        HeroLevel level("grass_ledge 0..2000 -400");
        Player& hero = level.player();
        level.dropHero({1000, -600});
        level.awaitWindUp();
        // As deep as the last step of a slam may take it.
        hero.y = -400 - Player::feetBox.bottom + 30;
        // The feet are now 30 below the ledge's top at -400, and the move starts right at the
        // take-off, while they may still be there.
        level.await([&] { return !hero.isJumping; });
        move(level);
        level.awaitWindUp();
        // A hero that sank through would wind up below the ledge, with y greater than -400.
        EXPECT_LT(hero.y, -400);
    }
}

TEST(HeroSurroundings, AJumpThatJustFailsToClearTheGroundClimbsACliffButNotALedge) {
    for (const auto& [ground, climbs] : {std::pair{"meadow", true}, {"grass_ledge", false}}) {
        SCOPED_TRACE(ground);
        HeroLevel level(fmt::format("{} 1000..2000 -360", ground));
        level.dropHero({960, -300});
        level.awaitWindUp();
        level.tilt = HeroLevel::fullRight;
        level.run(1500ms);
        EXPECT_EQ(level.player().y < -360, climbs);
    }
}

} // namespace
} // namespace kipzo
