/*
 * Runs the hero's skills and fever moves to their end or breaks them off, and checks distance,
 * looks, damage and the state left behind. looksOfSkill is the shared way to the end of a move: it
 * lets time pass until the hero is free and hands back the looks on the way. Several tests close
 * with expectOrdinaryHero, to show that the move has let go of the hero.
 */
#include "support/HeroLevel.hpp"

namespace kipzo {
namespace {

/// The looks that the hero goes through until its skill is over.
std::vector<std::string> looksOfSkill(HeroLevel& level) {
    std::vector<std::string> looks;
    // The condition doubles as the recorder: it notes the look whenever it differs from the last
    // one, so a look held over many frames counts once. The skill must have begun before the call;
    // with a free hero the first check ends the wait and one look is returned.
    level.await(
        [&] {
            const Player& hero = level.player();
            if (looks.empty() || looks.back() != hero.displayState())
                looks.push_back(hero.displayState());
            return !hero.isInSkill() && !hero.isDisabledMove;
        },
        20s);
    return looks;
}

TEST(HeroSkills, TheRollCoversItsRangeUnharmedAndCannotBeStartedTwice) {
    HeroLevel level;
    Player& hero = level.player();
    // Stands in the way of a roll from 400 to 1360, with the spear that would hurt a hero stomping
    // on it.
    level.addProp(EntityKind::Enemy, {800, -220, 860, -110}).haveSpear = true;
    level.awaitWindUp();
    ASSERT_TRUE(hero.activeSkill("roll"));
    EXPECT_FALSE(hero.activeSkill("foot"));
    EXPECT_EQ(hero.dam, 99);

    EXPECT_THAT(looksOfSkill(level),
                testing::ElementsAre("jumpSkill", "frogSkill1", "frogSkill2", "frogSkill4", "frogSkill5",
                                     "frogSkill6", "frogSkill3"));
    EXPECT_NEAR(hero.x, 400 + 960, 16);
    EXPECT_EQ(level.health(), 100);
    level.expectOrdinaryHero();
}

TEST(HeroSkills, ARollOverAPitLandsOnTheWorldsBottomLine) {
    HeroLevel level;
    level.dropHero({4300, -300});
    level.player().activeSkill("roll");
    level.await([&] { return level.player().inSkillUsing == Player::Skill::Roll; });
    // There is no ground to land on at x 4300, so the world's bottom line has to hold the rolling
    // hero, at about y -125.
    EXPECT_NEAR(level.player().y, -125, 12);
}

TEST(HeroSkills, ARollTurnsBackAtAWallAndEndsBetweenTwo) {
    // The wall at 1700 cuts the way right short. With nothing behind, the hero ends at 1400 - 960
    // = 440, a full range left of its start; with a second wall, it ends beside that wall's right
    // face, at 1160 + 38 = 1198.
    const std::pair<const char*, float> stages[] = {{"", 1400 - 960}, {"wall 1100..1160 -900..0", 1160 + 38}};
    for (const auto& [behind, endX] : stages) {
        HeroLevel level(std::string("wall 1700..1760 -900..0\n") + behind);
        level.dropHero({1400, -300});
        level.player().activeSkill("roll");
        looksOfSkill(level);
        EXPECT_NEAR(level.player().x, endX, 20);
        level.expectOrdinaryHero();
    }
}

TEST(HeroSkills, ARollEndsBetweenTwoReflectWalls) {
    HeroLevel level("reflect_wall 1700..1760 -900..0\nreflect_wall 1100..1160 -900..0");
    level.dropHero({1400, -300});
    level.player().activeSkill("roll");
    EXPECT_EQ(looksOfSkill(level).back(), "frogSkill3");
}

TEST(HeroSkills, TheSlamDivesThroughEnemiesAndItsBlastReachesOthersButNotTheHero) {
    struct Target : Entity {
        using Entity::Entity;
        // Adds up damage, not touches: one blast gives 99, a blast felt twice would give 198.
        int hits = 0;
        void collision(const Contact& contact) override {
            if (contact.began() && kindOfOther(contact) == EntityKind::Explosion)
                hits += contact.otherAs<Entity>()->dam;
        }
    };
    HeroLevel level;
    const auto addTarget = [&](Vec2 place) -> Target& {
        Target& target = level.map()->spawn<Target>(EntityKind::Enemy);
        target.setPosition(place);
        addCircleBody(target, 10, PhysicFilterData::Enemy);
        return target;
    };
    Target& inTheWay = addTarget({400, -400});
    // The hero dives at x 400. With a radius of 10, the near target begins 230 to its right and
    // the far one 260, so the edge of the blast must lie between.
    const Target& near = addTarget({640, -120});
    const Target& far = addTarget({670, -120});

    level.player().activeSkill("foot");
    EXPECT_THAT(looksOfSkill(level), testing::ElementsAre("jumpSkill", "footSkill1", "footSkill2", "up"));
    // The tolerance is wide because the last step of the dive may end some way inside the ground.
    EXPECT_NEAR(level.player().y, HeroLevel::standingY, 34);
    inTheWay.remove();
    level.run(1s);
    EXPECT_EQ(near.hits, 99);
    EXPECT_EQ(far.hits, 0);
    EXPECT_EQ(level.health(), 100);
    EXPECT_EQ(level.map()->position(), Vec2{});
    level.expectOrdinaryHero();
}

TEST(HeroSkills, ASkillTakesOverFromThePinwheel) {
    HeroLevel level;
    ASSERT_TRUE(level.player().activePinwheel());
    level.player().activeSkill("foot");
    EXPECT_THAT(looksOfSkill(level), testing::Contains("footSkill1"));
}

TEST(HeroSkills, EachFeverMoveCarriesTheHeroItsOwnDistance) {
    const std::pair<void (Player::*)(Vec2), float> moves[] = {{&Player::activeFeverPinwheel, 1400},
                                                              {&Player::activeFeverRolling, 1400},
                                                              {&Player::activeFeverSlam, 1120}};
    for (const auto& [start, distance] : moves) {
        HeroLevel level;
        level.awaitWindUp();
        // A tilt against the move must not shorten it. The distance counts from the place handed
        // over, so 500 + 1400 ends at 1900 and the slam at 1620.
        level.tilt = HeroLevel::fullLeft;
        (level.player().*start)({500, -300});
        looksOfSkill(level);
        EXPECT_NEAR(level.player().x, 500 + distance, 16);
        EXPECT_TRUE(level.heard("bgm11"));
        level.tilt = 0;
        level.run(2s);
        level.expectOrdinaryHero();
    }
}

TEST(HeroSkills, TheStagesMusicReturnsAfterTwoFeversInARow) {
    HeroLevel level;
    // Read before the first fever. If the second one took the music it finds for the stage's own,
    // that of the first could stay on.
    const auto music = level.game.sounds.getCurrentBackgroundMusicName();
    level.player().activeFeverRolling({500, -300});
    level.run(5s);
    level.player().activeFeverRolling({2000, -300});
    level.run(8s);
    EXPECT_EQ(level.game.sounds.getCurrentBackgroundMusicName(), music);
}

TEST(HeroSkills, WhateverInterruptsAMoveTheHeroComesBackAsUsual) {
    using Step = std::pair<const char*, std::function<void(HeroLevel&, Player&)>>;
    const Step moves[] = {
        {"roll", [](auto&, Player& hero) { hero.activeSkill("roll"); }},
        {"slam", [](auto&, Player& hero) { hero.activeSkill("foot"); }},
        {"pinwheel", [](auto&, Player& hero) { hero.activePinwheel(); }},
        {"dive", [](auto&, Player& hero) { hero.dropDown(); }},
        {"fever pinwheel",
         [](auto&, Player& hero) {
             hero.activeFeverPinwheel({500, -300});
         }},
        {"fever roll",
         [](auto&, Player& hero) {
             hero.activeFeverRolling({500, -300});
         }},
        {"fever slam",
         [](auto&, Player& hero) {
             hero.activeFeverSlam({500, -300});
         }},
    };
    const Step interruptions[] = {
        {"capture",
         [](HeroLevel& level, Player& hero) {
             hero.capture(true);
             hero.setPosition({600, -300});
             level.run(300ms);
             hero.capture(false);
         }},
        {"mini portal",
         [](HeroLevel& level, Player& hero) {
             hero.jumpOnPortal(level.named("post"), 1500ms);
             level.run(1600ms);
             hero.arriveAt({600, -330});
         }},
        {"quest giver",
         [](HeroLevel& level, Player& hero) {
             const Task glide = hero.talkWithNpc(level.named("post"));
             level.await([&] { return !glide.isRunning(); });
             hero.jumpAfterTalkingWithNpc();
             level.run(300ms);
         }},
    };
    // One level serves 7 moves, 3 interruptions and 3 delays, 63 rounds in all, so whatever a
    // round leaves behind can also upset the next.
    HeroLevel level("arrival 700 -200 name post");
    for (const auto& [move, start] : moves) {
        for (const auto& [interruption, interrupt] : interruptions) {
            for (const Millis delay : {200ms, 900ms, 2300ms}) {
                SCOPED_TRACE(fmt::format("{} after {} ms of {}", interruption, delay.count(), move));
                level.dropHero({400, -330});
                start(level, level.player());
                level.run(delay);
                level.map()->centerCameraOn(level.named("post"));
                interrupt(level, level.player());
                level.expectOrdinaryHero();
            }
        }
    }
}

} // namespace
} // namespace kipzo
