/*
 * Exercises the bat, the bee, the moth, the balloon pig and the fish, mostly through the box that
 * their position covers in a given time. That box is relative to the enemy's home, with y growing
 * downwards, so a negative top lies above home. Where an enemy reacts to how the hero moves,
 * holdMovingHero sets the scene. Pairs of close distances pin down the limit of its notice from
 * both sides.
 */
#include "entities/enemies/EnemyArena.hpp"

#include <gtest/gtest.h>

namespace kipzo {
namespace {

// The hero stays where it is held but carries a horizontal speed, so an enemy sees it approach or
// leave while the distance stays fixed.
void holdMovingHero(EnemyArena& arena, Vec2 offset, float vx) {
    arena.holdHero(offset);
    arena.player().setDisableControl(true);
    arena.player().vx = vx;
}

TEST(Bat, DivesOnlyAwakeAndAtAHeroComingTowardsItBelow) {
    EnemyArena arena("bat", "", 400);
    arena.timeUntilShown("onAction");
    arena.timeUntilShown("normal");
    // Below the bat and coming closer, this hero meets the terms for a dive, yet the bat ignores
    // it while in its normal state.
    holdMovingHero(arena, {-200, 200}, 100);
    arena.run(2s);
    EXPECT_TRUE(arena.shows("normal"));

    // Each case spoils one of the terms: the hero stands still, moves away, is above the bat, or
    // is 15 too far to the side.
    for (const auto& [offset, vx] :
         {std::pair{Vec2{-200, 200}, 0.f}, {{-200, 200}, -100}, {{-200, -50}, 100}, {{-215, 200}, 100}}) {
        holdMovingHero(arena, offset, vx);
        arena.timeUntilShown("onAction");
        arena.run(100ms);
        EXPECT_FALSE(arena.heard("m9")) << offset.x << ' ' << offset.y << ' ' << vx;
    }

    holdMovingHero(arena, {200, 200}, -100);
    const Rect dive = arena.coveredWithin(2400ms);
    EXPECT_NEAR(dive.bottom, 280, 6);
    EXPECT_NEAR(dive.width(), 70, 1);
    EXPECT_EQ(arena.enemy->x, arena.enemy->initX);
    EXPECT_GT(arena.enemy->yScale, 0);
    EXPECT_NEAR(arena.timeUntilShown("attack"), 3000 + 4000 - 100, slack);
}

TEST(Bat, SurvivesTheBlastOfASlamBesideIt) {
    EnemyArena arena("bat", "", 100);
    arena.startSlam();
    arena.player().x = EnemyArena::homeX - 150;
    arena.run(1s);
    EXPECT_EQ(arena.kills(), 0);
}

TEST(Bee, ChasesANearHeroAndVanishesHarmlessly) {
    EnemyArena arena("bee", "", 200);
    // Nothing happens at 355 and the chase starts at 345, so the bee's notice ends between the
    // two.
    arena.holdHero({-355, 0});
    EXPECT_EQ(arena.coveredWithin(500ms).width(), 0);
    arena.holdHero({-345, 0});
    EXPECT_NEAR(arena.coveredWithin(1s).left, -118, 6);

    arena.player().setPosition(arena.enemy->position());
    arena.step();
    EXPECT_EQ(arena.enemy->position(), arena.player().position());

    // A held hero is untouchable, so it must be let go, or its full health would prove nothing
    // about the bee.
    arena.player().capture(false);
    EXPECT_NEAR(arena.timeUntil([&] { return !arena.enemy; }), 500, slack);
    EXPECT_EQ(arena.health(), LifeBar::maxLife);
}

TEST(Moth, WeavesThroughTheGroundBetweenTheEndsOfItsRange) {
    EnemyArena arena("moth", "moveRange=200 velocity=200 moveX=100 timeAction=2", 50);
    const Rect covered = arena.coveredWithin(8s);
    EXPECT_NEAR(covered.top, -140, 6);
    // Home is 50 above the ground, so 140 below home is 90 beneath the ground line.
    EXPECT_NEAR(covered.bottom, 140, 6);
    EXPECT_NEAR(covered.width(), 140, 1);

    arena.timeUntilShown("normal");
    arena.timeUntilShown("onAction");
    EXPECT_NEAR(arena.timeUntilShown("normal"), 2000, slack);
}

TEST(BalloonPig, PoppedDuringAPauseHangsThenFallsAway) {
    EnemyArena arena("balloon_pig", "timeAction=5", 300);
    arena.timeUntilShown("onAction");
    arena.stomp();
    EXPECT_TRUE(arena.player().isJumping);
    // No height covered means that it hangs still; the fall shows up in the next stretch.
    EXPECT_EQ(arena.coveredWithin(900ms).height(), 0);
    EXPECT_NEAR(arena.coveredWithin(1100ms).height(), 193, 10);
    EXPECT_FALSE(arena.enemy->tableSprites.at("ballon"));
    EXPECT_NEAR(arena.timeUntil([&] { return !arena.enemy; }), 500, slack);
}

TEST(Fish, LeapsTheWayItSwimsAndThenSwimsOn) {
    for (const auto& [data, direction] :
         {std::pair{"vxJump=300", 1.f}, {"vxJump=300", -1}, {"vxJump=0", -1}}) {
        SCOPED_TRACE(fmt::format("{} {}", data, direction));
        EnemyArena arena("fish", data);
        Enemy& fish = *arena.enemy;
        holdMovingHero(arena, {0, -300}, 0);
        const Rect beat = arena.coveredWithin(4s);
        EXPECT_NEAR(beat.width(), 280, 8);
        EXPECT_EQ(beat.height(), 0);

        arena.timeUntil([&] { return fish.vx * direction > 0; });
        // Places the hero 100 behind the fish and lets it come after it. With the fish 40 to the
        // right of home and swimming right, the offset is -60 and the speed 100.
        holdMovingHero(arena, {fish.x - fish.initX - 100 * direction, -300}, 100 * direction);
        arena.run(50ms);
        arena.holdHero({-1500, -300});
        // Maps a step along the fish's own x axis to the level, which takes in both rotation and
        // mirroring. A negative y means that it points up.
        const auto nose = [&] { return (fish.localToContent({1, 0}) - fish.localToContent()).normalized(); };
        EXPECT_LT(nose().y, -0.5);
        EXPECT_NEAR(arena.coveredWithin(1600ms).top, -223 - 110, 20);
        EXPECT_GT(nose().y, 0.5);

        arena.timeUntil([&] { return fish.isDisabled; });
        EXPECT_NEAR(arena.timeUntil([&] { return !fish.isDisabled; }), 1500, slack);
        EXPECT_EQ(fish.y, fish.initY);
        EXPECT_GT(fish.yScale, 0);
        // When the fish lies level, the x of its nose is 1 or -1, so this ties the sign of its
        // speed to the way it faces.
        EXPECT_FLOAT_EQ(fish.vx, 175 * nose().x);
    }
}

} // namespace
} // namespace kipzo
