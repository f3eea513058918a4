/*
 * Plays the giant frog's fight and follows its cycle: a wave of minions, an opening in which
 * haveSpear is false, and the flight back to its ledge. clearWave() takes a test from a wave to
 * the opening, the only time at which a stomp hurts the frog here. Sounds mark the events, so a
 * test clears their record before it counts afresh.
 */
#include "entities/bosses/frog/BossFrogFire.hpp"
#include "entities/bosses/frog/BubbleSpawnFrog.hpp"
#include "entities/bosses/frog/FrogMinionEnemy.hpp"
#include "entities/bosses/frog/GiantFrogBoss.hpp"
#include "support/BossArena.hpp"

namespace kipzo {
namespace {

using Step = GiantFrogBoss::Step;

/// Stomps every minion of the wave that is under way, and goes on until the frog lies open.
void clearWave(BossArena& arena) {
    arena.stompFrogMinions();
    AWAIT(arena, !arena.boss().haveSpear);
}

TEST(GiantFrog, LiesOpenAfterAWaveAndGetsBackOnItsLedgeOnAnyScreen) {
    for (const float width : {800.f, 1400.f}) {
        SCOPED_TRACE(width);
        BossArena arena(BossArena::frog, width);
        auto& frog = arena.boss<GiantFrogBoss>();
        const Vec2 home = frog.position();
        // Home depends on the width: 243 on a screen of 800 and 543 on one of 1400.
        EXPECT_NEAR(home.x, width / 2 - 157, 3);
        arena.run(12s);
        EXPECT_EQ(arena.timesHeard("b22"), 1);
        EXPECT_FALSE(arena.heard("b15")) << "it spits only once it has been hurt";
        EXPECT_EQ(frog.position(), home) << "it waits for as long as a minion lives";

        clearWave(arena);
        EXPECT_LT(frog.x, 0);
        EXPECT_NEAR(frog.y, -170, 16);
        EXPECT_NEAR(arena.timeUntil([&] { return frog.haveSpear; }), 3000, 50);

        Vec2 before;
        // The comma expression stores the position and yields false, so before ends up as the last
        // place seen ahead of the new wave. A large gap to home would mean a jump instead of a
        // flight.
        AWAIT(arena, frog.currentAction == Step::Spawn || (before = frog.position(), false));
        EXPECT_EQ(frog.position(), home);
        EXPECT_LT((before - home).length(), 25) << "it flies all the way";
        AWAIT(arena, arena.timesHeard("b22") == 2);
    }
}

TEST(GiantFrog, TakesTwoStompsInOneOpeningAndThenFightsHarder) {
    BossArena arena(BossArena::frog);
    Enemy& frog = arena.boss();
    clearWave(arena);
    for (const int hp : {4, 3}) {
        arena.stomp(frog);
        EXPECT_EQ(frog.hp, hp);
        arena.run(1s);
    }
    EXPECT_EQ(arena.health(), 100);
    arena.run(200ms);
    // The opening is over by now, so this stomp costs the hero 20 and the frog nothing.
    arena.stomp(frog);
    EXPECT_EQ(frog.hp, 3);
    EXPECT_EQ(arena.health(), 80);

    arena.sounds.clear();
    AWAIT(arena, arena.heard("b21"));
    EXPECT_EQ(arena.timesHeard("b13"), 1);
    EXPECT_EQ(arena.all<BubbleSpawnFrog>().size(), 2);
    EXPECT_NEAR(arena.timeUntil([&] { return arena.heard("b15"); }), 5000, 60);
    const BossFrogFire& shot = *arena.all<BossFrogFire>().at(0);
    // The shot goes straight at the hero with a speed of 315: for an offset of (-300, 400), whose
    // length is 500, that is (-189, 252).
    const Vec2 aim = (arena.player().position() - frog.position()).normalized() * 315;
    EXPECT_LT((shot.velocity - aim).length(), 1);

    clearWave(arena);
    arena.sounds.clear();
    arena.stomp(frog);
    EXPECT_EQ(arena.game.sounds.getCurrentBackgroundMusicName(), "bgm15");
    arena.run(4s);
    EXPECT_FALSE(arena.heard("b15"));
}

TEST(GiantFrog, NoMinionIsLetOutBehindTheWall) {
    BossArena arena(BossArena::frog, 900);
    auto& minion = arena.named<FrogMinionEnemy>("frog2");
    arena.map()->spawn<BubbleSpawnFrog>(Vec2{400, -280}, minion);
    arena.run(5s);
    // With x 0 in the middle, 450 is the right edge of a screen 900 wide; the bubble starts only
    // 50 inside it.
    EXPECT_FALSE(arena.runUntil([&] { return minion.x > 450; }, 20s));
}

} // namespace
} // namespace kipzo
