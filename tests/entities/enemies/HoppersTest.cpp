/*
 * Covers the enemies that move in hops: how far and how high they get, and what a hit does in
 * mid-air, at take-off or during the fling of a dive. Several tests need an exact moment of the
 * hop, which they find through the sign of vy: negative while rising, positive while falling. Some
 * hit the enemy through onAttacked instead of a real stomp, so that the moment is not lost while
 * the hero falls.
 */
#include "entities/enemies/EnemyArena.hpp"

#include <gtest/gtest.h>

namespace kipzo {
namespace {

// Waits for a fall first, so that the rise found afterwards has just begun and is not the rest of
// an earlier one.
void awaitTakeOff(EnemyArena& arena) {
    arena.timeUntil([&] { return arena.enemy->vy > 0; });
    arena.timeUntil([&] { return arena.enemy->vy < 0; });
}

TEST(Hopper, KeepsToItsBeatAndItsHeightWithoutSinking) {
    struct Beat {
        std::string_view prefab;
        std::string_view data;
        float left;
        float right;
        float rise;
    };
    for (const Beat& beat : {Beat{"frog", "", -336, 224, 112},
                             {"frog", "moveRange=50 timeDelay=2", -56, 224, 112},
                             {"hopper", "", -197, 197, 89},
                             {"jumper", "velocity=700", 0, 0, 214},
                             {"pumpkin_jumper", "velocity=100", 0, 0, 224}}) {
        SCOPED_TRACE(beat.prefab);
        EnemyArena arena(beat.prefab, beat.data);
        const Rect covered = arena.coveredWithin(25s);
        EXPECT_NEAR(covered.left, beat.left, 20);
        EXPECT_NEAR(covered.right, beat.right, 20);
        EXPECT_NEAR(covered.height(), beat.rise, 12);
        // Over 25 seconds even a small loss of height per landing would add up and push the lowest
        // point past this limit.
        EXPECT_LT(covered.bottom, 25);
    }
}

TEST(Hopper, HitInTheAirDiesOnlyOnLandingAndInItsOwnWay) {
    for (const auto& [prefab, lastLook] :
         {std::pair{"frog", "onDeath"}, {"hopper", "onScreen"}, {"jumper", "onAction2"}}) {
        SCOPED_TRACE(prefab);
        EnemyArena arena(prefab);
        awaitTakeOff(arena);
        // Past its peak the frog is still in the air when the stomp ends, so no kill may be
        // counted yet; 400 ms later it has landed.
        arena.timeUntil([&] { return arena.enemy->vy > 0; });
        arena.stomp();
        EXPECT_EQ(arena.kills(), 0);
        arena.run(400ms);
        EXPECT_EQ(arena.kills(), 1);
        EXPECT_EQ(arena.enemy->currentStateName(), lastLook);
    }
}

TEST(Hopper, HitAsItTakesOffDoesNotSinkThroughTheGround) {
    EnemyArena arena("frog");
    awaitTakeOff(arena);
    arena.enemy->onAttacked(arena.player());
    arena.run(500ms);
    EXPECT_EQ(arena.kills(), 1);
    EXPECT_NEAR(arena.enemy->y, arena.enemy->initY, 25);
}

TEST(Hopper, IsRemovedOnceItHasHoppedOffTheLevel) {
    // The meadow ends at 1000 and the hopper starts 50 before that, so its hops soon carry it over
    // the edge.
    TestLevel level("meadow -400..1000 -110\nhopper 950 -110 name hopper");
    const Ref<Entity> hopper = level.named("hopper");
    EXPECT_TRUE(level.runUntil([&] { return !hopper; }, 8s));
}

TEST(Frog, FlungByADiveComesBackWithoutItsSpearOnlyForANearHero) {
    EnemyArena arena("frog", "haveSpear=True");
    arena.run(200ms);
    // Gives the hero the look of a dive by hand: the flag is set and vy points downwards.
    arena.player().isDropDown = true;
    arena.player().vy = 1;
    arena.enemy->onAttacked(arena.player());
    EXPECT_TRUE(arena.shows("onScreen") && arena.heard("md11") && arena.heard("md4"));

    arena.holdHero({-500, -100});
    // The hero at 500 does not bring it back in 13 seconds, while one at 450 does so in four, so
    // the limit lies between.
    arena.run(13s);
    EXPECT_TRUE(arena.shows("onScreen"));
    arena.holdHero({-450, -100});
    EXPECT_NEAR(arena.timeUntil([&] { return !arena.enemy->isDisabled; }), 4000, slack);
    EXPECT_FALSE(arena.enemy->haveSpear);

    arena.run(100ms);
    arena.stomp();
    // The fling was the first kill; the frog that came back is killed once more.
    EXPECT_EQ(arena.kills(), 2);
}

TEST(PumpkinJumper, BurstsAfterItsFuseAndHurtsOnlyAHeroWhoStayed) {
    for (const auto& [distance, healthLost] : {std::pair{150.f, 50}, {190, 0}}) {
        EnemyArena arena("pumpkin_jumper");
        arena.enemy->onAttacked(arena.player());
        arena.timeUntilShown("attack");
        EXPECT_NEAR(arena.timeUntil([&] { return !arena.enemy; }), 1200, 2 * slack);
        // The hero arrives after the enemy has gone, so it is the burst left behind that hurts: 50
        // at a distance of 150, nothing at 190.
        arena.dropHero({EnemyArena::homeX - distance, EnemyArena::groundY - 90});
        arena.run(1s);
        EXPECT_EQ(LifeBar::maxLife - arena.health(), healthLost) << distance;
    }
}

} // namespace
} // namespace kipzo
