/*
 * Drops a hero into a HeroLevel, lets it touch props or die, and checks what follows for looks,
 * health, control and lives. Where the moment of a hit depends on the fall, the tests await a
 * change in the hero's state before they measure. The HeroContacts tests cover touches that the
 * hero survives; the HeroDeath tests cover its loss, the blocked touch input and the respawn.
 */
#include "level/hero/Swallowing.hpp"
#include "support/HeroLevel.hpp"

namespace kipzo {
namespace {

// The edges are left, top, right and bottom, with y growing downwards: the box is 80 wide and 60
// high, and its top lies 330 below the drop height of -500, so a falling hero comes to it feet
// first.
constexpr Rect underfoot{960, -170, 1040, -110};
/// Meets the torso of a hero dropped at 1000 -500, and never its feet.
constexpr Rect atTheHead{960, -560, 1040, -520};

TEST(HeroContacts, WhatEachTouchCostsAndHowTheHeroTakesIt) {
    struct Case {
        const char* what;
        EntityKind kind;
        Rect box;
        bool Entity::*flag;
        bool isInvulnerable;
        std::string look;
        int health;
    };
    using enum EntityKind;
    const Case cases[] = {
        {"a stomp", Enemy, underfoot, nullptr, false, "upSpecial", 100},
        {"a stomp on a spear", Enemy, underfoot, &Entity::haveSpear, false, "hurt", 80},
        {"a protected stomp on a spear", Enemy, underfoot, &Entity::haveSpear, true, "upSpecial", 100},
        {"an enemy at the torso", Enemy, atTheHead, nullptr, false, "hurt", 80},
        {"one that never throws", Enemy, atTheHead, &Entity::noPlayerJump, false, "stun", 80},
        {"one that attacks by itself", Enemy, atTheHead, &Entity::haveAttackEffect, false, "up", 100},
        {"the flying pig's balloon", Enemy, atTheHead, &Entity::isFlyPig, false, "upSpecial", 100},
        {"a shot underfoot", EnemyFire, underfoot, nullptr, false, "stun", 80},
        {"a shot while protected", EnemyFire, atTheHead, nullptr, true, "up", 100},
    };
    for (const Case& touch : cases) {
        SCOPED_TRACE(touch.what);
        HeroLevel level;
        auto& hero = level.player();
        level.dropHero({1000, -500});
        Entity& other = level.addProp(touch.kind, touch.box);
        if (touch.flag)
            other.*touch.flag = true;
        if (touch.isInvulnerable)
            hero.makeInvulnerable();

        // The hero falls in the look "down", so the first other look is the answer to the touch.
        // Where the touch changes nothing, that is "up", the look of the landing.
        level.await([&] { return hero.displayState() != "down"; });
        EXPECT_EQ(hero.displayState(), touch.look);
        // Removed before the wait, so that a bounce cannot bring a second touch and the 80 stands
        // for a single loss of 20.
        other.remove();
        level.run(400ms);
        EXPECT_EQ(level.health(), touch.health);
        EXPECT_EQ(hero.isLosingHealth, touch.health < 100);
    }
}

TEST(HeroContacts, AKnockUpTakesTheControlUntilItsApexAndProtectsForAWhile) {
    HeroLevel level("", {.skills = {SkillKind::Roll}});
    Player& hero = level.player();
    level.game.userData.getMana(-100);
    level.dropHero({1000, -500});
    level.addProp(EntityKind::Enemy, atTheHead);
    level.await([&] { return hero.inHurt; });
    EXPECT_EQ(level.game.userData.getSkills().front().currentMana, 10);

    level.tilt = HeroLevel::fullRight;
    EXPECT_NEAR(level.peakWithin(700ms), -500 - 315, 12);
    EXPECT_EQ(hero.x, 1000);
    // Control comes back after the rise: full tilt moves the hero 350 a second, so 700 ms can add
    // up to 245, and more than 200 are asked for.
    level.run(700ms);
    EXPECT_GT(hero.x, 1200);
    EXPECT_TRUE(hero.inInvulnerable);
    level.run(150ms);
    EXPECT_FALSE(hero.inInvulnerable);
    EXPECT_EQ(hero.alpha, 1);
}

TEST(HeroContacts, AKnockBackPushesByAThirdOfTheSpeedAndHoldsTheHeroMeanwhile) {
    HeroLevel level;
    Player& hero = level.player();
    level.addProp(EntityKind::FallingObject, {1000, -900, 1040, -110});
    level.tilt = HeroLevel::fullRight;
    level.await([&] { return hero.isDisabled; });
    const Vec2 hit = hero.position();
    level.run(450ms);
    // Counted from the place of the hit, the push goes left against the full right tilt. y must
    // stay as it was, so the hero does not fall meanwhile.
    EXPECT_NEAR(hero.x, hit.x - 122.5f, 0.1f);
    EXPECT_EQ(hero.y, hit.y);
    level.tilt = 0;
    level.run(1s);
    level.expectOrdinaryHero();
}

TEST(HeroContacts, ACaptorThatIsStillClosingItsJawsCannotPullTheHeroOutOfAPortal) {
    HeroLevel level("arrival 700 -300 name gate");
    // The swallowing lasts from 150 ms to 1 s, inside the portal's 1500 ms; neither its exit at
    // 400 -300 nor its damage of 30 may take effect.
    beSwallowed(level.player(), {.from = 150ms, .until = 1s, .exit = {400, -300}, .dam = 30});
    level.player().jumpOnPortal(level.named("gate"), 1500ms);
    level.run(2s);
    EXPECT_EQ(level.player().position(), level.named("gate").position());
    EXPECT_EQ(level.health(), 100);
}

TEST(HeroDeath, EveryCauseEndsInOneRespawnWithFullHealth) {
    const std::pair<const char*, std::function<void(HeroLevel&)>> causes[] = {
        {"c5",
         [](HeroLevel& level) {
             level.dropHero({4300, -300});
         }},
        {"pl8",
         [](HeroLevel& level) {
             level.addProp(EntityKind::Water, {300, -300, 500, -200});
         }},
        {"c4",
         [](HeroLevel& level) {
             level.addProp(EntityKind::Explosion, {300, -300, 500, -200}, 100);
         }},
        {"u34", [](HeroLevel& level) { EXPECT_TRUE(level.player().getDam(100)); }},
    };
    for (const auto& [sound, kill] : causes) {
        SCOPED_TRACE(sound);
        HeroLevel level;
        const int lives = level.hud().numLife();
        kill(level);
        level.await([&] { return !level.hero(); });
        EXPECT_TRUE(level.heard(sound));
        EXPECT_TRUE(level.game.toolkit.isTouchBlocked());

        level.await([&] { return level.hero(); });
        // Counted after the respawn, because the sound must play once per death, also for the last
        // cause, which names no other sound.
        EXPECT_EQ(std::ranges::count(level.sounds, "u34"), 1);
        EXPECT_EQ(level.hud().numLife(), lives - 1);
        EXPECT_EQ(level.health(), 100);
        EXPECT_EQ(level.player().position(), level.map()->spawnPoint.position);
        EXPECT_FALSE(level.game.toolkit.isTouchBlocked());
    }
}

TEST(HeroDeath, OnlyATapAfterTheFirstMomentsSkipsTheFlight) {
    HeroLevel level;
    const int lives = level.hud().numLife();
    level.player().onDeath();
    level.run(600ms);
    level.tap({400, 300});
    level.run(200ms);
    EXPECT_FALSE(level.hero());

    // 800 ms after the death a tap counts. Two in a row must still give one achievement and, even
    // 10 s later, one lost life.
    level.tap({400, 300});
    level.tap({400, 300});
    level.run(100ms);
    EXPECT_TRUE(level.hero());
    EXPECT_EQ(level.counted(Achievement::HASTY_BUNNY), 1);
    level.run(10s);
    EXPECT_EQ(level.hud().numLife(), lives - 1);
}

TEST(HeroDeath, TheConfirmingKeysSkipTheFlightAsATapDoes) {
    HeroLevel level;
    level.player().onDeath();
    level.run(600ms);
    level.key("return", true);
    level.key("return", false);
    level.run(200ms);
    EXPECT_FALSE(level.hero());

    level.key("space", true);
    level.run(100ms);
    EXPECT_FALSE(level.hero()) << "a tap is done at its release";
    level.key("space", false);
    level.run(100ms);
    EXPECT_TRUE(level.hero());
    EXPECT_EQ(level.counted(Achievement::HASTY_BUNNY), 1);
}

} // namespace
} // namespace kipzo
