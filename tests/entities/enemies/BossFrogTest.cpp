/*
 * Plays out three encounters with the frog boss, which takes the place of an ordinary frog in the
 * arena. The first swaps the boss in by hand, because it measures the standstill that greets the
 * hero. The other two go through meetBossFrog, which returns once the map runs again, or after six
 * seconds at most.
 */
#include "entities/bosses/frog/BossFrogFire.hpp"
#include "entities/enemies/EnemyArena.hpp"

#include <gtest/gtest.h>

namespace kipzo {
namespace {

TEST(BossFrog, IsShownOffOnceWhileTheLevelStandsStill) {
    EnemyArena arena("frog");
    arena.swapForBossFrog();
    arena.holdHero({-390, 0});
    arena.step();
    const Vec2 place = arena.enemy->position();
    arena.run(2s);
    EXPECT_FLOAT_EQ(arena.enemy->yScale, 3 * arena.enemy->originScaleY);
    EXPECT_NEAR(arena.enemy->localToContent().x, arena.engine.screen.center().x, 1);

    // The count starts after the two seconds already run, so the level stands still for about 4750
    // ms in all.
    EXPECT_NEAR(arena.timeUntil([&] { return arena.map()->isRunning(); }), 2750, slack);
    EXPECT_LT((arena.enemy->position() - place).length(), 5);
    EXPECT_TRUE(arena.enemy->isBodyActive());
    EXPECT_FALSE(arena.runUntil([&] { return !arena.map()->isRunning(); }, 5s));
}

TEST(BossFrog, RoamsPastAHeroBelowAndStandsToShootAtOneAbove) {
    EnemyArena arena("frog");
    arena.meetBossFrog();
    arena.holdHero({0, 200});
    const Rect beat = arena.coveredWithin(20s);
    EXPECT_NEAR(beat.right, 150, 50);
    EXPECT_NEAR(beat.left, -150, 50);
    EXPECT_NEAR(beat.top, -109, 12);
    EXPECT_TRUE(arena.all<BossFrogFire>().empty());

    arena.holdHero({0, -300});
    arena.timeUntilShown("attack");
    const Vec2 place = arena.enemy->position();
    // Both directions are normalized, so the speed of the shot does not matter.
    const Vec2 aim = (arena.player().position() - place).normalized();
    EXPECT_LT((arena.all<BossFrogFire>().at(0)->velocity.normalized() - aim).length(), 0.01);
    EXPECT_NEAR(arena.timeUntil([&] { return arena.all<BossFrogFire>().size() == 2; }), 1500, slack);
    EXPECT_EQ(arena.enemy->position(), place);
}

TEST(BossFrog, LeavesTheFirstQuestItemWhereItFell) {
    EnemyArena arena("frog", "\napple 5000 -300 hidden request_num=1\nportal 5500 -110 nextMap=\"Valley 1\"");
    arena.meetBossFrog();
    Entity& apple = *arena.map()->tableItems.at(0);
    apple.setBodyActive(false);
    arena.stomp();
    arena.holdHero(farAway);
    // The apple was placed at x 5000, so sharing this x later proves that it was moved to the
    // boss.
    const float grave = arena.enemy->x;

    EXPECT_NEAR(arena.timeUntil([&] { return apple.isBodyActive(); }), 250 + 250 + 500 + 500, slack);
    EXPECT_EQ(apple.x, grave);
    EXPECT_TRUE(apple.isVisible && apple.alpha == 1);
}

} // namespace
} // namespace kipzo
