/*
 * Holds the hero at chosen distances from a trap and checks when it warns, strikes, comes back or
 * is gone for good. The tests follow the enemy through its state name, its position and
 * isDisabled. A spider or an urchin that has struck is disabled for some seconds and then returns,
 * while a leap that misses or an explosion removes the enemy, which empties arena.enemy.
 */
#include "entities/enemies/EnemyArena.hpp"

#include <gtest/gtest.h>

namespace kipzo {
namespace {

TEST(Trap, WarnsANearHeroAndSpringsAtOneInLine) {
    EnemyArena arena("urchin");
    // The steps build on each other, as one urchin goes through them all. 551 comes twice to show
    // that the warning is withdrawn when the hero steps back, and attack comes last.
    for (const auto& [distance, state] : {std::pair{551.f, "normal"},
                                          {549, "onAction"},
                                          {551, "normal"},
                                          {176, "onAction"},
                                          {174, "attack"}}) {
        arena.holdHero({-distance, -300});
        arena.run(50ms);
        EXPECT_EQ(arena.enemy->currentStateName(), state) << distance;
    }
}

TEST(Spider, IsBackOnItsThreadWhetherOrNotItsDropMetAnything) {
    for (const auto& [height, outOfPlay] : {std::pair{300.f, 1500 + 5000 + 500}, {-600, 5000 + 500}}) {
        EnemyArena arena("spider", "", height);
        arena.holdHero({-150, height - 200});
        arena.timeUntil([&] { return arena.enemy->isDisabled; });
        // Takes the hero away, so that the returned spider is not set off again before its
        // position is read.
        arena.holdHero({-1200, height - 200});
        EXPECT_GT(arena.enemy->y, arena.enemy->initY + 200);
        EXPECT_NEAR(arena.timeUntil([&] { return !arena.enemy->isDisabled; }), outOfPlay, slack) << height;
        EXPECT_EQ(arena.enemy->y, arena.enemy->initY);
        EXPECT_TRUE(arena.enemy->isBodyActive());
    }
}

TEST(Urchin, ALeapThatMissesCarriesItOutOfTheLevelForGood) {
    EnemyArena arena("urchin");
    arena.holdHero({-150, -100});
    arena.run(2550ms);
    EXPECT_NEAR(arena.enemy->initY - arena.enemy->y, 350, 5);
    // An empty handle, unlike isDisabled, means that the urchin is not coming back.
    EXPECT_TRUE(arena.runUntil([&] { return !arena.enemy; }, 10s));
}

TEST(Urchin, ComesBackAfterMeetingTheHero) {
    EnemyArena arena("urchin");
    arena.stomp();
    arena.holdHero(farAway);
    EXPECT_NEAR(arena.timeUntil([&] { return !arena.enemy->isDisabled; }), 250 + 5000 + 500, slack);
    EXPECT_EQ(arena.enemy->alpha, 1);
}

TEST(Urchin, DiesInTheBlastOfASlamBesideIt) {
    EnemyArena arena("urchin");
    arena.startSlam();
    // Moves the hero aside once the slam has begun, so that it comes down 180 away from the urchin
    // and not on top of it.
    arena.player().x = EnemyArena::homeX - 180;
    arena.run(2s);
    EXPECT_EQ(arena.kills(), 1);
}

TEST(Puffball, BlowsUpNearTheHeroAndHurtsOnlyWithinItsBlast) {
    // The fuse reaches further than the blast: at 336 nothing happens, at 330 the puffball goes
    // off without harm, and at 300 it costs 50 life.
    for (const auto& [distance, healthLost] : {std::pair{330.f, 0}, {300, 50}}) {
        EnemyArena arena("puffball", "flip");
        arena.holdHero({-336, 0});
        arena.run(1s);
        ASSERT_FALSE(arena.enemy->isDisabled);

        arena.holdHero({-distance, 0});
        EXPECT_NEAR(arena.timeUntil([&] { return !arena.enemy; }), 600, 2 * slack);
        arena.dropHero({EnemyArena::homeX - distance, EnemyArena::groundY - 90});
        arena.run(1s);
        EXPECT_EQ(LifeBar::maxLife - arena.health(), healthLost) << distance;
        // An enemy that blows itself up does not count as the hero's kill.
        EXPECT_EQ(arena.kills(), 0);
    }
}

} // namespace
} // namespace kipzo
