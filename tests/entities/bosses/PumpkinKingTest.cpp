/*
 * Checks the pumpkin king's leaps, its openings and the helpers it calls, and then the reward that
 * follows its death. An opening shows as haveSpear being false; stompTo() waits for one and brings
 * the king to the hit points a test needs. The reward waits behind a popup: until that is answered
 * the level stands still, and neither the skill nor the bell is given.
 */
#include "entities/bosses/pumpkin/PumpkinBoss.hpp"
#include "entities/bosses/pumpkin/PumpkinFireLand.hpp"
#include "entities/bosses/pumpkin/PumpkinMinion.hpp"
#include "level/QuestSlot.hpp"
#include "playtest/pilot/Screens.hpp"
#include "support/BossArena.hpp"

namespace kipzo {
namespace {

/// Stomps it in the first moment of its next opening, which leaves it with that many hit points.
void stompTo(BossArena& arena, int hp) {
    AWAIT(arena, !arena.boss().haveSpear);
    // One more than wanted, as the stomp takes one: for 4 it is set to 5.
    arena.boss().hp = hp + 1;
    arena.stomp(arena.boss());
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(arena.boss().hp, hp);
}

TEST(PumpkinKing, LiesOpenOnlyAfterAnAimedFallThatMisses) {
    BossArena arena(BossArena::pumpkin);
    auto& king = arena.boss<PumpkinBoss>();
    AWAIT(arena, arena.heard("b1"));
    EXPECT_FALSE(arena.heard("b4")) << "the first landing never counts as a miss";

    AWAIT(arena, king.checkPlayerPos);
    // The hero is moved at the moment the king looks for it, so the fall has to come down at -120.
    arena.player().arriveAt({-120, -200});
    arena.sounds.clear();
    AWAIT(arena, arena.heard("b3"));
    EXPECT_EQ(king.x, -120);
    EXPECT_TRUE(king.haveSpear);
    arena.run(300ms);
    // The aimed fall costs 75 of the 100 points, more than the dam of 50 that the king has again
    // later.
    EXPECT_EQ(arena.health(), 25);

    arena.run(1s);
    arena.holdHero();
    AWAIT(arena, !king.haveSpear);
    EXPECT_NEAR(arena.timeUntil([&] { return king.haveSpear; }), 1900, 60);
    EXPECT_EQ(king.dam, 50);
}

TEST(PumpkinKing, AStompDuringTheLandingShakeStartsOneLeap) {
    BossArena arena(BossArena::pumpkin);
    stompTo(arena, 4);
    arena.sounds.clear();
    EXPECT_NEAR(arena.timeUntil([&] { return arena.heard("b1"); }), 4000, 100);
    // The shake moves the whole map, so a stomp that cuts it short must still leave the map
    // exactly at its origin.
    EXPECT_EQ(arena.map()->position(), Vec2{});
    EXPECT_EQ(arena.boss().dam, 50);
    AWAIT(arena, arena.heard("b3"));
    // A second leap sound would mean that the landing had gone on to its own leap besides the one
    // the stomp started.
    EXPECT_EQ(arena.timesHeard("b1"), 1);
}

TEST(PumpkinKing, CallsMoreAsItWeakens) {
    BossArena arena(BossArena::pumpkin);
    for (const auto& [hp, wisps, hasBomb] : {std::tuple{4, 1u, false}, {3, 2u, false}, {2, 2u, true}}) {
        SCOPED_TRACE(hp);
        stompTo(arena, hp);
        arena.sounds.clear();
        AWAIT(arena, arena.heard("b5"));
        EXPECT_EQ(arena.all<PumpkinMinion>().size(), wisps);
        const float thrownFrom = arena.boss().x;
        // The result is compared with hasBomb, so for 4 and 3 hit points the full four seconds
        // must pass without a bomb.
        ASSERT_EQ(arena.runUntil([&] { return arena.heard("b6"); }, 4s), hasBomb);
        if (hasBomb) {
            const float fireX = arena.all<PumpkinFireLand>().at(0)->x;
            EXPECT_GT(fireX, thrownFrom);
            EXPECT_LT(fireX, 340);
        }
        // Leftovers would be counted in the next round, so the field has to be empty first.
        AWAIT(arena, arena.all<PumpkinMinion>().empty() && arena.all<PumpkinFireLand>().empty());
        AWAIT(arena, arena.boss().haveSpear);
    }
}

TEST(BossReward, TheSkillComesWithItsCardAndTheBellCanBeTakenOnlyOnceItHasAppeared) {
    BossArena arena(BossArena::pumpkin);
    const Entity& bell = *arena.map()->tableItems.front();
    const QuestSlot& slot = *arena.map()->tableQuestItem.at(bell.name);
    stompTo(arena, 0);
    AWAIT(arena, !arena.game.toolkit.showPopup.empty());
    arena.run(3s);
    EXPECT_FALSE(arena.map()->isRunning());
    EXPECT_TRUE(arena.game.userData.getData().skills.empty());
    EXPECT_FALSE(bell.isVisible || slot.isVisible);

    pilot::answerScreen(arena);
    AWAIT(arena, bell.isVisible);
    EXPECT_EQ(arena.game.userData.getData().skills.at(0).kind, SkillKind::Foot);
    EXPECT_TRUE(arena.map()->isRunning() && slot.isVisible);
    EXPECT_FALSE(arena.game.toolkit.isTouchBlocked());
    EXPECT_NEAR(bell.x, -300 + 175, 1);
    // The bell is seen before it can be taken, because its body becomes active only 2750 ms later.
    EXPECT_NEAR(arena.timeUntil([&] { return bell.isBodyActive(); }), 2750, 60);
}

TEST(BossReward, WaitsForAHeroThatHasDiedWithTheBoss) {
    BossArena arena(BossArena::pumpkin);
    stompTo(arena, 0);
    // This takes the hero's full health, so hero and boss are dying at the same time.
    arena.player().getDam(100);
    AWAIT(arena, !arena.game.toolkit.showPopup.empty());
    arena.run(5s);
    EXPECT_TRUE(arena.hero());
    EXPECT_FALSE(arena.map()->isRunning());
    pilot::answerScreen(arena);
    AWAIT(arena, arena.map()->tableItems.front()->isBodyActive());
    EXPECT_TRUE(arena.player().isVisible);
}

} // namespace
} // namespace kipzo
