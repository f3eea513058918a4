/*
 * Fights the scorpion, which is hurt by thunder that the hero touches and not by stomps.
 * takeThunder() starts such a strike at a chosen moment of a wave, a ring or the death, and the
 * tests check that the attack under way ends properly and that one strike has one effect. Pictures
 * and sounds tell which step the scorpion is in. The remaining tests cover its own attacks, the
 * fire sands and the armadillos that drop thunder.
 */
#include "entities/bosses/scorpion/ScorpionBoss.hpp"
#include "entities/bosses/scorpion/ScorpionMinionEnemy.hpp"
#include "entities/bosses/scorpion/ScorpionSand.hpp"
#include "entities/bosses/scorpion/TailColumn.hpp"
#include "entities/bosses/scorpion/ThunderBossFightingObject.hpp"
#include "entities/bosses/scorpion/WaterColumn.hpp"
#include "entities/pickups/PotionItem.hpp"
#include "support/BossArena.hpp"

namespace kipzo {
namespace {

// Returns 100 ms after the touch, when the strike has begun but is not over, so callers can still
// interfere with it.
void takeThunder(BossArena& arena) {
    const Vec2 place{0, -450};
    arena.map()->spawn<ThunderBossFightingObject>(place);
    arena.run(600ms);
    arena.touchAt(place);
    arena.run(100ms);
}

TEST(Scorpion, ThunderStopsTheLevelAndCostsItOneHitPoint) {
    BossArena arena(BossArena::scorpion);
    takeThunder(arena);
    EXPECT_FALSE(arena.map()->isRunning());
    // A second strike, the back key and a suspend all arrive while the level stands still. None of
    // them may cost another hit point, open a popup or keep the level from going on.
    arena.map()->host.attackBoss();
    arena.pressBack();
    arena.suspend();
    arena.resume();
    EXPECT_NEAR(arena.timeUntil([&] { return arena.map()->isRunning(); }), 2150, 100);
    EXPECT_EQ(arena.boss().hp, 4);
    EXPECT_TRUE(arena.game.toolkit.showPopup.empty());
    EXPECT_FALSE(arena.game.toolkit.isTouchBlocked());
    EXPECT_NEAR(arena.timeUntil([&] { return arena.shows("walk1"); }), 5000, 100);
    EXPECT_EQ(arena.boss().y, arena.boss().initY);
}

TEST(Scorpion, AStrikeDuringItsRingLetsTheSandsFlyAndStartsOneSwim) {
    BossArena arena(BossArena::scorpion);
    arena.boss().hp = 2;
    AWAIT(arena, arena.shows("nemcat2"));
    arena.run(2s);
    takeThunder(arena);
    arena.sounds.clear();
    AWAIT(arena, arena.shows("walk2"));
    // The record was cleared after the strike, so these three sounds belong to sands that flew in
    // spite of it.
    EXPECT_EQ(arena.timesHeard("b29"), 3);
    EXPECT_EQ(arena.timesHeard("b25"), 1);
    EXPECT_EQ(arena.timesHeard("b42"), 1) << "it has come up before it swims";
}

TEST(Scorpion, AStrikeEarlyInAWaveLetsItDiveAndSwimsOnlyOnceAfterIt) {
    BossArena arena(BossArena::scorpion);
    AWAIT(arena, arena.shows("onAction"));
    takeThunder(arena);
    arena.sounds.clear();
    AWAIT(arena, arena.heard("b34"));
    EXPECT_TRUE(arena.shows("attack"));
    EXPECT_FALSE(arena.heard("b25")) << "it is still recovering";
    AWAIT(arena, arena.shows("walk2"));
    EXPECT_EQ(arena.timesHeard("b25"), 1);
    EXPECT_EQ(arena.timesHeard("b42"), 1);
}

TEST(Scorpion, ASandOfTheLastRingDoesNotTakeTheFlameOfANewOne) {
    BossArena arena(BossArena::scorpion);
    // With the scorpion gone, no other sands can take a flame.
    arena.boss().remove();
    const Ref<ScorpionSand> first = arena.map()->spawn<ScorpionSand>(Vec2{300, -300}, 0, 1);
    // Eight seconds bring the first sand near the end of its time while it still exists, so both
    // are alive together below.
    arena.run(8s);
    const Ref<ScorpionSand> second = arena.map()->spawn<ScorpionSand>(Vec2{300, -300}, 0, 1);
    arena.run(2s);

    const auto hasFlame = [&](const Entity& sand) {
        // Either key will do, as the test does not say which sand gets which flame; what counts is
        // that a flame stands exactly where the sand is. A missing emitter counts as no flame.
        return std::ranges::any_of(std::array{"", "1"}, [&](const char* key) {
            const Group* flame = arena.game.effects.particles.getEmitter(EffectKind::SCORPION_FIRE_NAME, key);
            return flame && flame->position() == sand.position();
        });
    };
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(hasFlame(*first));
    EXPECT_TRUE(hasFlame(*second));
}

TEST(Scorpion, ThunderAfterItsLastHitPointDoesNothing) {
    BossArena arena(BossArena::scorpion);
    arena.boss().hp = 1;
    takeThunder(arena);
    AWAIT(arena, arena.shows("onDeath"));
    takeThunder(arena);
    AWAIT(arena, arena.heard("u40"));
    takeThunder(arena);
    arena.run(8s);
    // Each thunder is heard when it is taken, but the sounds of the death below must come once,
    // even with two more strikes during it.
    EXPECT_EQ(arena.timesHeard("u28"), 3);
    for (const std::string_view once : {"b32", "b39", "u40"})
        EXPECT_EQ(arena.timesHeard(once), 1) << once;
}

TEST(Scorpion, AtItsWorstItRaisesTwoColumnsAndStabsTwiceWhereTheHeroIs) {
    BossArena arena(BossArena::scorpion);
    auto& scorpion = arena.boss<ScorpionBoss>();
    scorpion.hp = 1;
    AWAIT(arena, arena.heard("b37"));
    const auto columns = arena.all<WaterColumn>();
    ASSERT_EQ(columns.size(), 2);
    // A column is there for 1500 ms before its body can hit the hero.
    EXPECT_NEAR(arena.timeUntil([&] { return columns.front()->isBodyActive(); }), 1500, 40);
    EXPECT_FALSE(arena.heard("b40"));

    const float size = scorpion.yScale;
    // The test waits for this attack to come up by itself among the others, hence the long limit.
    ASSERT_TRUE(arena.runUntil([&] { return arena.shows("tail"); }, 10min));
    EXPECT_EQ(arena.all<TailColumn>().at(0)->x, -300);
    arena.run(1700ms);
    // The move away from the first column at -300 gives the later stab a new place to aim at.
    arena.player().arriveAt({150, -330});
    AWAIT(arena, arena.shows("up"));
    EXPECT_EQ(arena.health(), 60);
    EXPECT_EQ(scorpion.yScale, size);
}

TEST(Scorpion, AFireSandHoldsTheHeroAndBurnsItThreeTimes) {
    BossArena arena(BossArena::scorpion);
    AWAIT(arena, arena.heard("b29"));
    arena.touchAt(arena.all<ScorpionSand>().at(0)->position());
    ASSERT_TRUE(arena.heard("b30"));
    EXPECT_NEAR(arena.timeUntil([&] { return !arena.player().isDisabled; }), 2500, 100);
    // Three burns take 60 in all, which makes 20 each.
    EXPECT_EQ(arena.health(), 40);
    AWAIT(arena, arena.player().isJumping);
    EXPECT_TRUE(arena.all<ScorpionSand>().empty());
}

TEST(Scorpion, AnArmadilloKeepsToItsHalfAndDiesOnlyOnceItHasStoppedSpinning) {
    BossArena arena(BossArena::scorpion, 1400);
    auto& dillo = arena.named<ScorpionMinionEnemy>("dillo1");
    AWAIT(arena, dillo.currentStateName() == "attack");
    arena.player().powerUp();
    // Even a powered-up hero does no harm while it spins, as haveSpear is still true.
    dillo.onAttacked(arena.player());
    arena.player().powerDown();
    EXPECT_EQ(dillo.hp, 1);
    // Ends when the spin does or when it leaves its half, 0 to 700 on this screen; the ASSERT
    // below tells the two apart.
    AWAIT(arena, !dillo.haveSpear || dillo.x < 0 || dillo.x > 700);
    ASSERT_FALSE(dillo.haveSpear);
    arena.stomp(dillo);
    EXPECT_EQ(dillo.hp, 0);
    AWAIT(arena, !dillo.isVisible);

    // Many drops in a row show the limit: one thunder at most, while most of the others become
    // potions.
    for (int drops = 0; drops < 30; ++drops)
        dillo.dropItem();
    EXPECT_EQ(arena.all<ThunderBossFightingObject>().size(), 1) << "one in a wave";
    EXPECT_GT(arena.all<PotionItem>().size(), 20);

    AWAIT(arena, dillo.isVisible);
    // It comes back for the next wave with its hit point, its spear and its full opacity restored.
    EXPECT_TRUE(dillo.haveSpear && dillo.hp == 1 && dillo.alpha == 1);
}

} // namespace
} // namespace kipzo
