/*
 * Puts a hand-placed hero in front of each shooting or grabbing plant and checks its timing, aim,
 * damage and what is left afterwards. A test builds an EnemyArena from a class name and settings,
 * holds the hero at an offset, then lets simulated time pass with run or timeUntil. Shots are
 * watched through Ref handles, which turn false once the shot is gone. Durations are milliseconds
 * compared within slack, and time used by earlier run calls counts, so moving a call shifts the
 * numbers expected after it.
 */
#include "entities/enemies/EnemyArena.hpp"
#include "entities/enemies/EnemyShot.hpp"

#include <gmock/gmock.h>

namespace kipzo {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// A shot already in the air ends the wait at once. The result is a plain reference, so callers
// that let time run on keep it in a Ref instead.
EnemyShot& nextShot(EnemyArena& arena) {
    arena.timeUntil([&] { return !arena.all<EnemyShot>().empty(); });
    return *arena.all<EnemyShot>().at(0);
}

TEST(Catapult, LobsTheWayItFacesAndIsHeardOnlyNearby) {
    EnemyArena arena("catapult", "flip timeAttack=3");
    const Ref<EnemyShot> shot = nextShot(arena);
    Vec2 last;
    arena.timeUntil([&] {
        // Keeps the position from the last check at which the shot still existed; once the handle
        // is empty there is nothing left to ask.
        last = shot ? shot->position() : last;
        return !shot;
    });
    EXPECT_NEAR(last.x, EnemyArena::homeX - 690, 25);
    EXPECT_NEAR(last.y, EnemyArena::groundY, 35);
    EXPECT_FALSE(arena.heard("m11"));

    arena.holdHero({300, -100});
    // Dropped right onto the next shot, the hero is hit within the 350 ms and loses 20 life.
    arena.dropHero(nextShot(arena).position());
    arena.run(350ms);
    EXPECT_TRUE(arena.heard("m11") && arena.heard("m12"));
    EXPECT_EQ(arena.health(), LifeBar::maxLife - 20);
}

TEST(Catapult, ItsShotsRiseThroughPlatformsAndDoNotPileUpUnderTheLevel) {
    TestLevel level("meadow -400..1000 -110\nraft 1060 -360\ncatapult 950 -110 timeAttack=2");
    float lowest = 0;
    for (int second = 0; second < 20; ++second) {
        level.run(1s);
        int flying = 0;
        for (const Ref<Entity>& entity : level.map()->entities())
            if (entity && entity->entity == EntityKind::EnemyFire) {
                ++flying;
                // y grows downwards, so the largest value is the lowest point reached.
                lowest = std::max(lowest, entity->y);
            }
        EXPECT_LE(flying, 2);
    }
    // Also shows that shots were fired at all, since an idle catapult would satisfy the count
    // above too.
    EXPECT_GT(lowest, 500);
}

TEST(CoconutTree, FiresBurstsOfItsLevelAndRestsBetweenThem) {
    EnemyArena arena("coconut_tree", "level=3");
    arena.holdHero({-400, -100});
    // Clears the sounds first, so that an m10 from an earlier wind-up cannot end the wait.
    const auto timeToWindUp = [&] {
        arena.sounds.clear();
        return arena.timeUntil([&] { return arena.heard("m10"); });
    };
    // Only lines the clock up with a wind-up; how long this first wait takes is not checked.
    timeToWindUp();
    const std::vector gaps{timeToWindUp(), timeToWindUp(), timeToWindUp()};
    // With level=3 a burst has three wind-ups, hence two gaps of 750. The next gap adds a rest of
    // 3000 and comes to 3750.
    EXPECT_THAT(gaps, ElementsAre(DoubleNear(750, slack), DoubleNear(750, slack), DoubleNear(3750, slack)));

    // Leaving its range ends the burst, so the next one is whole again.
    arena.run(600ms);
    arena.holdHero({-440, -100});
    arena.run(1s);
    EXPECT_TRUE(arena.shows("normal"));
    arena.holdHero({400, -100});
    timeToWindUp();
    timeToWindUp();
    // Had the interrupted burst gone on, only two of its wind-ups would be left and this third
    // wait would take 3750.
    EXPECT_NEAR(timeToWindUp(), 750, slack);
}

TEST(CoconutTree, ItsShotLeavesItsMouthAndHurtsTheHero) {
    EnemyArena arena("coconut_tree");
    arena.holdHero({-300, -40});
    const Ref<EnemyShot> shot = nextShot(arena);
    EXPECT_NEAR(shot->initX, EnemyArena::homeX - 42, 1);
    EXPECT_NEAR(shot->initY, EnemyArena::groundY - 62, 1);
    arena.run(300ms);
    arena.player().capture(false);
    arena.run(500ms);
    EXPECT_FALSE(shot);
    EXPECT_EQ(arena.health(), LifeBar::maxLife - 20);
}

TEST(FanTree, FiresOnlyAtAHeroSteeplyAboveIt) {
    EnemyArena arena("fan_tree");
    // Level with the tree, too far to the side, below it, and just too high: the hero at -345
    // further down is shot at, the one at -355 is not.
    for (const Vec2 offset : {Vec2{0, 0}, {200, -110}, {0, 100}, {0, -355}}) {
        arena.holdHero(offset);
        arena.run(50ms);
        EXPECT_TRUE(arena.all<EnemyShot>().empty()) << offset.x << ' ' << offset.y;
    }
    arena.holdHero({0, -345});
    arena.run(1500ms);
    const auto seeds = arena.all<EnemyShot>();
    ASSERT_EQ(seeds.size(), 6);
    // The outermost seeds drift apart at 280 a second each way, which makes 840 after 1.5 seconds.
    EXPECT_NEAR(seeds.front()->x - seeds.back()->x, 2 * 280 * 1.5, 25);

    EXPECT_NEAR(arena.timeUntilShown("attack"), 1000, slack);
    arena.holdHero({-900, 0});
    arena.run(3s);
    EXPECT_TRUE(arena.all<EnemyShot>().empty());
}

TEST(Cactus, OutlivesAHeroWhoDiesBeforeThePrick) {
    EnemyArena arena("cactus");
    arena.stomp();
    arena.player().onDeath();
    // The cactus has to become active again by itself, although the hero it was dealing with is
    // already dead.
    EXPECT_NEAR(arena.timeUntil([&] { return !arena.enemy->isDisabled; }), 2000, slack);
}

TEST(BiteTree, SpitsTheHeroOutAndThenSleepsHarmlessly) {
    EnemyArena arena("bite_tree");
    arena.holdHero({-300, -100});
    arena.stomp();
    arena.run(200ms);
    EXPECT_FALSE(arena.player().isVisible);
    const Vec2 exit{84 * arena.enemy->facing(), -80};
    // While still hidden, the hero is already at the exit, 84 to the side the tree faces and 80
    // above its origin.
    EXPECT_LT((arena.player().position() - arena.enemy->position() - exit).length(), 0.01);
    EXPECT_NEAR(arena.timeUntil([&] { return arena.player().isVisible; }), 1400 + 150 - 230, slack);
    EXPECT_EQ(arena.health(), LifeBar::maxLife - 35);

    arena.timeUntilShown("onAction");
    // Stomping on the tree in its onAction state must not swallow the hero again.
    arena.stomp();
    arena.run(450ms);
    EXPECT_TRUE(arena.player().isVisible);
    arena.holdHero({-300, -100});
    EXPECT_NEAR(arena.timeUntilShown("normal"), 6000 - 500, slack);
    EXPECT_NEAR(arena.timeUntilShown("onAction"), 6500, slack);
}

TEST(BiteTree, LetsTheHeroGoEvenWhenItIsRemovedMeanwhile) {
    EnemyArena arena("bite_tree");
    arena.stomp();
    arena.run(500ms);
    // The hero is still inside at this moment: the test before finds the hero hidden at 200 ms and
    // for more than a second after that.
    arena.enemy->remove();
    arena.run(1500ms);
    const Player& hero = arena.player();
    EXPECT_TRUE(hero.isVisible && hero.isBodyActive() && !hero.isDisabled && !hero.isDisableControl);
}

} // namespace
} // namespace kipzo
