/*
 * Follows the enemies that walk a beat, and what interrupts them: pauses, stomps, throws, charges
 * and returns from death. It begins with what concerns every enemy, namely the choice of a drop
 * and the report and reward of a kill. The tests read the phases from the state names and time
 * them one after another, so each measured time starts where the wait before it ended. Between two
 * contacts the hero is usually parked at farAway, so that it sets off nothing by itself.
 */
#include "entities/enemies/EnemyArena.hpp"
#include "entities/enemies/MonkeyBananaFire.hpp"
#include "entities/enemies/SkeSwordFire.hpp"
#include "entities/enemies/SkeletonEnemy2.hpp"
#include "entities/pickups/BasicItem.hpp"

#include <gtest/gtest.h>

namespace kipzo {
namespace {

TEST(Enemy, DropsByTheRoll) {
    using enum Enemy::Drop;
    // The pairs lie on both sides of each limit: 0 to 24 gives a big star, 25 to 54 a potion, 55
    // to 84 a small star, and 85 nothing.
    for (const auto& [roll, drop] : {std::pair{0, BigStar},
                                     {24, BigStar},
                                     {25, Potion},
                                     {54, Potion},
                                     {55, SmallStar},
                                     {84, SmallStar},
                                     {85, Nothing}})
        EXPECT_EQ(Enemy::dropFor(roll), drop) << roll;
}

TEST(Enemy, AKillIsReportedRewardedAndUsuallyLeavesADrop) {
    std::size_t drops = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        EnemyArena arena("caterpillar");
        arena.game.userData.addSkill(SkillKind::Roll);
        // Empties the mana, so that the 10 found later come from the kill.
        arena.game.userData.getMana(-1000);
        // Shifts the stomp by 100 ms per attempt, so the five are not plain repeats; at least one
        // has to leave a drop.
        arena.run(100ms * attempt);
        arena.stomp();
        arena.holdHero(farAway);

        EXPECT_EQ(arena.analytics.back(), (AnalyticsEvent{"Enemy Die", "Valley 3", "caterpillar", 1}));
        EXPECT_EQ(arena.game.userData.getData().skills.front().currentMana, 10);
        EXPECT_TRUE(arena.heard("md6"));
        // The drop appears when the body goes, not at the kill, so it is counted after the wait
        // below.
        EXPECT_TRUE(arena.all<BasicItem>().empty());
        EXPECT_NEAR(arena.timeUntil([&] { return !arena.enemy; }), 750 + 250, slack);
        drops += arena.all<BasicItem>().size();
    }
    EXPECT_GT(drops, 0u);
}

TEST(Patroller, WalksItsTwiceScaledBeatAndRestsAtEachEnd) {
    EnemyArena arena("caterpillar", "moveRange=200 velocity=150 timeAction=2 negative=True moveY=50");
    Enemy& walker = *arena.enemy;
    arena.timeUntilShown("onAction");
    // The range is scaled by 0.7 twice: 200 * 0.49 = 98. The walker turns up at the left end
    // first, as negative=True asks.
    EXPECT_NEAR(walker.x - walker.initX, -98, 3);
    EXPECT_LT(walker.xScale, 0);
    arena.timeUntilShown("normal");
    EXPECT_GT(walker.xScale, 0);

    float highest = 0;
    const double leg = arena.timeUntil([&] {
        highest = std::max(highest, walker.initY - walker.y);
        return arena.shows("onAction");
    });
    // The speed is scaled twice as well: 150 * 0.49 = 73.5. A leg of 196 from end to end thus
    // takes about 2667 ms.
    EXPECT_NEAR(leg, 2 * 98 / 73.5 * 1000, slack);
    // The rise is scaled just once: 50 * 0.7 = 35.
    EXPECT_NEAR(highest, 35, 0.5);
    EXPECT_NEAR(arena.timeUntilShown("normal"), 2000, slack);
}

TEST(Patroller, TurnsWhenItRecoversFromAHitThatCutItsRestShort) {
    EnemyArena arena("caterpillar", "timeAction=9");
    // With two hits to spend it survives the stomp, and its rest of nine seconds is far longer
    // than the recovery of one.
    arena.enemy->hp = 2;
    arena.timeUntilShown("onAction");
    arena.stomp();
    arena.holdHero(farAway);
    EXPECT_FALSE(arena.enemy->isBodyActive());
    EXPECT_NEAR(arena.timeUntilShown("normal"), 1000, slack);
    EXPECT_TRUE(arena.enemy->isBodyActive());
    EXPECT_LT(arena.enemy->vx, 0);
    EXPECT_LT(arena.enemy->xScale, 0);
}

TEST(Snail, ADiveAlwaysFlingsItAtTheScreenAndAStompSometimes) {
    constexpr int tries = 6;
    for (const bool dives : {true, false}) {
        int flung = 0;
        for (int attempt = 1; attempt <= tries; ++attempt) {
            EnemyArena arena("snail", "velocity=0");
            // Another 20 of height per attempt changes the fall, so the stomps do not all happen
            // at the same moment.
            arena.dropHero({EnemyArena::homeX, EnemyArena::groundY - 300 - 20.f * attempt});
            arena.run(50ms);
            if (dives)
                arena.player().dropDown();
            ASSERT_TRUE(arena.runUntil([&] { return arena.kills() > 0; }, 2s));
            flung += arena.shows("onScreen");
            EXPECT_EQ(arena.heard("md11"), arena.shows("onScreen"));
            EXPECT_EQ(arena.heard("md1"), arena.shows("onDeath"));
        }
        EXPECT_GT(flung, 0);
        // All six dives must fling the snail, whereas of the six stomps at least one must and at
        // least one must not.
        EXPECT_EQ(flung == tries, dives);
    }
}

TEST(Snail, ComesBackBareOnlyOnceTheHeroIsNear) {
    EnemyArena arena("snail_stubborn", "velocity=0");
    // Remembered from before the stomp, to check by identity that the returned snail uses this
    // very object as its normal look.
    const SpineObject* bare = arena.enemy->spineOf("stun");
    arena.stomp();
    // At 481 it stays down for 20 seconds and at 479 it gets up, so the limit is about 480.
    arena.holdHero({-481, -100});
    arena.run(20s);
    EXPECT_TRUE(arena.shows("onDeath2"));

    arena.holdHero({-479, -100});
    EXPECT_NEAR(arena.timeUntilShown("normal"), 3000, slack);
    EXPECT_EQ(arena.enemy->spineOf("normal"), bare);
    arena.stomp();
    EXPECT_EQ(arena.kills(), 2);
}

TEST(Patroller, SomeAnswerAStompWithSpikesForAWhile) {
    struct Answer {
        std::string_view prefab;
        double after;
        double lasting;
        int killsOfNextStomp;
    };
    for (const Answer& answer :
         {Answer{"thorn_snail", 650, 2000, 1}, {"scorpion", 500, 7000, 1}, {"gargoyle", 200, 4000, 0}}) {
        SCOPED_TRACE(answer.prefab);
        EnemyArena arena(answer.prefab);
        arena.stomp();
        arena.holdHero(farAway);
        EXPECT_NEAR(arena.timeUntil([&] { return arena.enemy->haveSpear; }), answer.after, slack);
        EXPECT_TRUE(arena.enemy->isBodyActive());
        EXPECT_NEAR(arena.timeUntil([&] { return !arena.enemy->haveSpear; }), answer.lasting, slack);
        arena.stomp();
        // Once the spikes are in again, a stomp kills the thorn_snail and the scorpion, but never
        // the gargoyle.
        EXPECT_EQ(arena.kills(), answer.killsOfNextStomp);
    }
}

TEST(Gargoyle, IsFasterWhileAngryAndNeverFasterThanThat) {
    EnemyArena arena("gargoyle", "velocity=100");
    // The second round shows that anger does not add up: 49 becomes 73.5 again, where a factor
    // applied on top of the first would give 110.25.
    for (int stomps = 0; stomps < 2; ++stomps) {
        arena.stomp();
        arena.holdHero(farAway);
        arena.timeUntilShown("attack");
        EXPECT_FLOAT_EQ(std::abs(arena.enemy->vx), 49 * 1.5f);
        arena.timeUntilShown("normal");
        EXPECT_FLOAT_EQ(std::abs(arena.enemy->vx), 49);
    }
}

TEST(Hedgehog, ASecondStompDoesNotLengthenItsCurl) {
    EnemyArena arena("hedgehog");
    arena.stomp();
    arena.holdHero(farAway);
    const float place = arena.enemy->x;
    arena.run(2s);
    arena.stomp();
    arena.holdHero(farAway);
    EXPECT_EQ(arena.enemy->x, place);
    // The first stomp is 2100 ms old by now, so the curl lasts about 4050 ms in all. Had the
    // second stomp started it anew, far more than 1950 ms would be left.
    EXPECT_NEAR(arena.timeUntil([&] { return !arena.shows("onAttacked"); }), 1950, slack);
}

TEST(Monkey, WaitsAtEachEndUntilItsBananaIsBack) {
    EnemyArena arena("monkey", "", 200);
    // The monkey reaches its right end first and then the left one, and the banana flies outwards
    // from each.
    for (const float side : {1, -1}) {
        arena.timeUntil([&] { return !arena.all<MonkeyBananaFire>().empty(); });
        const Ref<Entity> banana = arena.all<MonkeyBananaFire>().front();
        const float start = banana->x;
        arena.run(2s);
        EXPECT_NEAR(banana->x - start, 350 * side, 10);
        // The banana took two seconds to get 350 out and needs two more to return; after the catch
        // it is gone and the monkey turns round.
        EXPECT_NEAR(arena.timeUntilShown("attack3"), 2000, slack);
        EXPECT_NEAR(arena.timeUntilShown("normal"), 500, slack);
        EXPECT_FALSE(banana);
        EXPECT_EQ(arena.enemy->facing(), -side);
    }
}

TEST(Monkey, ItsBananaDoesNotOutliveItForLong) {
    EnemyArena arena("monkey", "", 200);
    arena.timeUntilShown("attack2");
    arena.stomp();
    arena.holdHero(farAway);
    arena.timeUntil([&] { return !arena.enemy; });
    EXPECT_NEAR(arena.timeUntil([&] { return arena.all<MonkeyBananaFire>().empty(); }), 500, slack);
}

TEST(Mummy, ChargesOnlyAtAHeroAheadAndInSight) {
    // At this speed the mummy hardly moves, so the hero's offset from home is also its distance
    // from the mummy.
    EnemyArena arena("mummy", "velocity=0.01");
    // Behind it, too near and too far come first; the one place that sets off the charge is last,
    // so that no case begins with a charge under way.
    for (const auto& [ahead, charges] : {std::pair{-200.f, false}, {34, false}, {482, false}, {37, true}}) {
        arena.holdHero({ahead, -200});
        arena.run(50ms);
        EXPECT_EQ(arena.shows("attack"), charges) << ahead;
    }
}

TEST(Patroller, TheMummyRisesWhereItFellAndTheBoarAtHome) {
    struct Return {
        std::string_view prefab;
        double lying;
        double rising;
        int hits;
        bool isAtHome;
    };
    for (const Return& kind : {Return{"mummy", 13000, 3000, 1, false}, {"boar", 12250, 5000, 2, true}}) {
        SCOPED_TRACE(kind.prefab);
        EnemyArena arena(kind.prefab);
        // The enemy has to die well away from home, or the two places of return could not be told
        // apart.
        arena.timeUntil([&] { return arena.enemy->x > EnemyArena::homeX + 100; });
        // Almost stops it, still heading right, so that the slam finds it where it was aimed.
        arena.enemy->vx = 1;
        arena.slam();
        arena.holdHero({-200, -200});
        const float grave = arena.enemy->x;

        EXPECT_NEAR(arena.timeUntilShown("onRespawn"), kind.lying, slack);
        EXPECT_EQ(arena.enemy->x, kind.isAtHome ? arena.enemy->initX : grave);
        // The hero waits to the left of both the grave and the home, so either one must rise
        // facing left.
        EXPECT_LT(arena.enemy->xScale, 0);
        EXPECT_EQ(arena.enemy->alpha, 1);
        EXPECT_NEAR(arena.timeUntil([&] { return arena.enemy->isBodyActive(); }), kind.rising, slack);
        EXPECT_EQ(arena.enemy->hp, kind.hits);
    }
}

TEST(Skeleton, ThrowsOnceALegAndAimsEvenAtAHeroRightAboveIt) {
    EnemyArena arena("skeleton");
    arena.timeUntil([&] { return arena.shows("onAction"); });
    arena.timeUntilShown("normal");
    // Turns the skeleton's place in the level into an offset from home, which puts the hero
    // exactly 200 above it.
    arena.holdHero({arena.enemy->x - arena.enemy->initX, -200});
    EXPECT_NEAR(arena.timeUntil([&] { return !arena.all<SkeSwordFire>().empty(); }), 750, slack);
    const Vec2 launch = arena.all<SkeSwordFire>().front()->velocity;
    // y grows downwards, so it is negated to get the angle above the horizontal. The hero is at 90
    // degrees, but the throw leaves at 55.
    EXPECT_NEAR(toDegrees(std::atan2(-launch.y, std::abs(launch.x))), 55, 1);

    arena.timeUntilShown("normal");
    // Forgets the sound of the first throw, so that m11 heard on the rest of this leg would mean a
    // second one.
    arena.sounds.clear();
    arena.timeUntilShown("onAction");
    EXPECT_FALSE(arena.heard("m11"));
    EXPECT_TRUE(arena.all<SkeSwordFire>().empty());
}

TEST(Skeleton, WalksOnFacingForwardAfterAHitInTheMiddleOfAThrow) {
    EnemyArena arena("skeleton");
    arena.timeUntil([&] { return arena.enemy->vx < 0; });
    // The skeleton is walking left, so a hero on the right makes it turn against its way to throw.
    arena.holdHero({300, -200});
    arena.run(1s);
    // Without this the last check would prove nothing, as the skeleton might have faced left all
    // along.
    ASSERT_GT(arena.enemy->xScale, 0);
    arena.stomp();
    arena.holdHero(farAway);
    arena.timeUntilShown("normal");
    EXPECT_LT(arena.enemy->xScale, 0);
}

TEST(Skeleton, LeavesASkullOnTheGroundWhoseDeathIsTheKill) {
    EnemyArena arena("skeleton");
    arena.slam();
    arena.holdHero(farAway);
    arena.run(1200ms);
    EXPECT_FALSE(arena.enemy);
    EXPECT_EQ(arena.kills(), 0);
    ASSERT_EQ(arena.all<SkeletonEnemy2>().size(), 1u);

    const SkeletonEnemy2& skull = *arena.all<SkeletonEnemy2>().front();
    EXPECT_NEAR(skull.body()->bounds().bottom, EnemyArena::groundY, 5);
    arena.stomp(skull);
    // The skull is a SkeletonEnemy2, yet its kill is reported under the name of the skeleton it
    // came from.
    EXPECT_EQ(arena.analytics.back().label, "SkeletonEnemy");
    EXPECT_TRUE(arena.heard("md9"));
}

TEST(Armadillo, RollsGetsDizzySinksAndLiesInWaitAgain) {
    EnemyArena arena("armadillo", "timeRun=3000");
    arena.holdHero({-351, -100});
    arena.run(1s);
    EXPECT_FALSE(arena.enemy->isVisible);

    // Two closer than before, which is enough to wake it: its notice ends between 349 and 351.
    arena.holdHero({-349, -100});
    EXPECT_NEAR(arena.timeUntilShown("attack"), 3000, slack);
    EXPECT_LT(arena.enemy->vx, 0);
    EXPECT_NEAR(arena.timeUntil([&] { return !arena.enemy->haveSpear; }), 3000, slack);
    EXPECT_NEAR(arena.timeUntil([&] { return !arena.enemy->isBodyActive(); }), 3200, slack);
    arena.timeUntil([&] { return !arena.enemy->isVisible; });
    EXPECT_NEAR(arena.timeUntilShown("onRespawn"), 10000, slack);
    EXPECT_EQ(arena.enemy->position(), arena.home);
}

TEST(Armadillo, SlammedInItsRollItFallsSilentAndStaysDeadUntilItsTime) {
    EnemyArena arena("armadillo", "timeRun=4000");
    arena.holdHero({-300, -100});
    arena.timeUntilShown("attack");
    arena.slam();
    // The hero is back within its notice, so it is not distance that keeps the armadillo down.
    arena.holdHero({-300, -100});
    // Whatever was heard during the roll is dropped, so m35 must stay silent from here on.
    arena.sounds.clear();

    EXPECT_TRUE(arena.shows("onScreen"));
    // The three parts add up to 11750 ms, during which it has to remain in this one state.
    EXPECT_NEAR(arena.timeUntil([&] { return !arena.shows("onScreen"); }), 1500 + 250 + 10000, slack);
    EXPECT_FALSE(arena.heard("m35"));
}

} // namespace
} // namespace kipzo
