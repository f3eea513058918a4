/*
 * Fights the goblin in its own scene, where the hero picks up a landed ball, turns the cannon with
 * one pad and fires it with another. The tests check the damage this does, what the goblin throws
 * as it weakens, and how hits delay it. Objects are looked up afresh because balls and mines come
 * and go; a Ref is held where a test has to see that one is gone.
 */
#include "entities/bosses/goblin/BallExplosion.hpp"
#include "entities/bosses/goblin/CannonPads.hpp"
#include "entities/bosses/goblin/GoblinBalls.hpp"
#include "entities/bosses/goblin/GoblinBoss.hpp"
#include "entities/bosses/goblin/GoblinCannonBossFightingObject.hpp"
#include "entities/bosses/goblin/GoblinMine.hpp"
#include "entities/bosses/goblin/GoblinMinion.hpp"
#include "support/BossArena.hpp"

namespace kipzo {
namespace {

struct Goblin : testing::Test {
    // GoogleTest builds a new fixture for each test, so no damage carries over. The arena is
    // declared further down but already exists here, since members are initialised before the
    // constructor's body runs.
    Goblin() { arena.enterScene(sceneName::goblinBoss); }

    GoblinBoss& goblin() { return arena.boss<GoblinBoss>(); }
    GoblinCannonBossFightingObject& cannon() {
        return arena.named<GoblinCannonBossFightingObject>("goblinCannon");
    }
    // Looks at the last ball in the list alone, and gives null while there is none or while that
    // one is not yet disabled, which is the sign that it has landed.
    GoblinBossBall* landedBall() {
        const auto balls = arena.all<GoblinBossBall>();
        return !balls.empty() && balls.back()->isDisabled ? balls.back() : nullptr;
    }
    /// The minions that walk there do it no harm.
    void touch(const Entity& thing) {
        arena.player().makeInvulnerable(100ms);
        arena.touchAt({thing.x, thing.y - 60});
    }

    BossArena arena;
};

TEST_F(Goblin, IsHitByItsOwnBallFromTheHerosCannonAtEveryStation) {
    touch(arena.named("cannonFire"));
    EXPECT_TRUE(arena.all<EnemyShot>().empty()) << "the cannon is not loaded yet";

    for (int station = 1; station <= 5; ++station) {
        SCOPED_TRACE(station);
        // A ball may lie on a pad, which the hero then works too.
        for (int tries = 0; tries < 5 && !cannon().canFire; ++tries) {
            // Waiting for the old ball to go first makes each try start with a newly landed one; a
            // ball that has lain too long swells and cannot be picked up.
            AWAIT(arena, !landedBall());
            AWAIT(arena, landedBall());
            touch(*landedBall());
        }
        ASSERT_TRUE(cannon().canFire);
        while (cannon().currentIndexRotation != station) {
            touch(arena.named("cannonControl"));
            arena.run(1100ms);
        }

        const auto isThere = [&] { return goblin().indexPos == station && arena.shows("onAction"); };
        // Waits out an action that is already under way, so that the shot is fired at the start of
        // one and not near its end.
        AWAIT(arena, !arena.shows("onAction"));
        // The test does not steer the goblin, hence the long limit in simulated time.
        ASSERT_TRUE(arena.runUntil(isThere, 20min));
        touch(arena.named("cannonFire"));
        EXPECT_FALSE(cannon().canFire);
        arena.run(3s);
        // Each hit takes 10, so 70 are left after the third station.
        EXPECT_EQ(goblin().hp, 100 - 10 * station);
    }
}

TEST_F(Goblin, ThrowsTwoMinionsAndMinesOnlyWhenHurt) {
    AWAIT(arena, landedBall());
    EXPECT_EQ(arena.all<GoblinMinion>().size(), 2);
    EXPECT_TRUE(arena.all<GoblinMine>().empty());

    const Ref<GoblinBossBall> ball = landedBall();
    arena.run(1600ms);
    touch(*ball);
    EXPECT_FALSE(cannon().canFire) << "a ball that swells cannot be picked up";
    AWAIT(arena, !ball);
    EXPECT_FALSE(arena.all<BallExplosion>().empty());

    goblin().hp = 29;
    AWAIT(arena, arena.all<GoblinMine>().size() == 2);
    const Ref<GoblinMine> mine = arena.all<GoblinMine>().back();
    // A mine is listed before it has a body, and until then the hero has nothing to touch.
    AWAIT(arena, mine->body());
    touch(*mine);
    EXPECT_FALSE(mine);
}

TEST_F(Goblin, ShrugsOffABlastWithinASecondOfAHitAndDiesOfTheNext) {
    const Ref<GoblinBoss> boss = goblin();
    // The blasts come 650 ms apart. The first takes 100 to 50, the second falls within the second
    // after that hit and does nothing, and the third, at 1300 ms, takes the rest.
    for (const int hp : {50, 50, 0}) {
        arena.map()->spawn<BallExplosion>(GoblinBallExplosion, boss->position(), mapScale);
        arena.run(100ms);
        EXPECT_EQ(boss->hp, hp);
        arena.run(550ms);
    }
    EXPECT_FALSE(boss);
}

TEST_F(Goblin, AHitHoldsUpTheThrowThatIsDueWithoutChangingIt) {
    goblin().hp = 70;
    AWAIT(arena, arena.all<GoblinMinionSpawnBall>().size() == 2);
    // The hit comes between the throw of the minions and that of the ball. The ball must still
    // follow, and no mine, although the hit points have just dropped below 70.
    goblin().onAttacked(arena.player());
    ASSERT_EQ(goblin().hp, 69) << "it would now keep a mine on the field";
    EXPECT_NEAR(arena.timeUntil([&] { return !arena.all<GoblinBossBall>().empty(); }), 3500, 50);
    EXPECT_TRUE(arena.all<GoblinMineBall>().empty() && arena.all<GoblinMine>().empty());

    const int station = goblin().indexPos;
    arena.run(100ms);
    goblin().onAttacked(arena.player());
    EXPECT_NEAR(arena.timeUntil([&] { return goblin().indexPos != station; }), 3900, 50);
}

TEST_F(Goblin, APadWithoutACannonDoesNothingAndOnlyTheFirePadWakesAgain) {
    const std::pair<std::string_view, bool> pads[] = {{"cannonFire", true}, {"cannonControl", false}};
    for (const auto& [name, wakes] : pads) {
        SCOPED_TRACE(name);
        auto& pad = arena.named<CannonPad>(name);
        pad.goblinCannon = nullptr;
        touch(pad);
        EXPECT_TRUE(pad.isDisabled);
        arena.run(1100ms);
        EXPECT_EQ(pad.isDisabled, !wakes);
    }
    // Neither touch has turned the cannon, which still points at its first station.
    EXPECT_EQ(cannon().currentIndexRotation, 3);
}

} // namespace
} // namespace kipzo
