/*
 * Places one platform of a chosen class at a fixed spot and checks how it moves, what it does to a
 * hero that lands on it and when it goes away or comes back. The helpers build the stage, wait for
 * a landing, measure a bounce and record the range of a movement as a rectangle around the
 * platform's home. Tests often move the hero back to the meadow at the spawn, so that it does not
 * land again and set the platform going anew. Distances given in the stage partly shrink with the
 * map's scale of 0.7.
 */
#include "entities/platforms/PitcherPlantPlatform.hpp"
#include "support/TestLevel.hpp"

#include <gmock/gmock.h>

namespace kipzo {
namespace {

/// One platform of a class, named "it", 200 wide with its top at -300 under x = 1000; and safe ground at the
/// spawn.
std::string stageWith(std::string_view className, std::string_view data = "", std::string_view more = "") {
    return fmt::format("entity tested {}\n  part valley_island_small\n  box -100..100 0..44\n"
                       "meadow -400..600 -110\ntested 1000 -300 name it {}\n{}",
                       className, data, more);
}

// Waits at most 3 seconds and returns false if no landing came.
bool land(TestLevel& level) {
    return level.runUntil([&] { return level.player().isJumping; }, 3s);
}

/// From the landing that comes next to the top of its bounce.
float nextBounceHeight(TestLevel& level) {
    EXPECT_TRUE(land(level));
    level.runUntil([&] { return level.player().vy < 0; }, 1s);
    const float start = level.player().y;
    level.runUntil([&] { return level.player().vy >= 0; }, 2s);
    return start - level.player().y;
}

// The predicate ends in false on purpose of the wait: it widens the range at each poll and lets
// the whole time pass. The result is moved so that the home at (1000, -300) becomes the origin, so
// other homes give shifted values.
Rect rangeOver(TestLevel& level, const Entity& platform, Millis time) {
    Rect range = Rect::at(platform.position(), {});
    level.runUntil([&] { return range = range.united(Rect::at(platform.position(), {})), false; }, time);
    return range.moved({-1000, 300});
}

// Two corners within 6 units are not enough, as a platform that stood still would lie inside the
// expected range too. The width and height therefore have to agree within 12.
MATCHER_P(IsAbout, expected, "") {
    *result_listener << arg.left << " " << arg.top << " " << arg.right << " " << arg.bottom;
    return expected.grown(6).contains({arg.left, arg.top}) &&
           expected.grown(6).contains({arg.right, arg.bottom}) &&
           std::abs(arg.width() - expected.width()) < 12 && std::abs(arg.height() - expected.height()) < 12;
}

TEST(Platforms, EachKindGivesItsOwnBounce) {
    struct Kind {
        const char* className;
        const char* state;
        float height;
        const char* sound;
    };
    // Each platform is given p3, but some kinds play a sound of their own. A null sound means that
    // p3 must not be heard. Under steady gravity height grows with the square of the speed, so
    // 0.64 stands for 0.8 of the usual take-off speed and 2.25 for 1.5 times.
    for (const Kind& kind : {Kind{"Platform", "up", 224, "p3"},
                             {"PlatformMove", "upSpecial", 224, "p3"},
                             {"PlatformAutoMove", "upSpecial", 224, "p3"},
                             {"PlatformWeak", "upSpecial", 224, "p3"},
                             {"RottedWoodPlatform", "upSpecial", 224, "p18"},
                             {"QuicksandPlatform", "upSpecial", 224 * 0.64f, nullptr},
                             {"JumpPlatform", "upSpecial", 224 * 2.25f, "p5"}}) {
        SCOPED_TRACE(kind.className);
        TestLevel level(stageWith(kind.className, "sfx=p3"));
        level.dropHero({1000, -500});
        ASSERT_TRUE(land(level));
        level.run(100ms);
        // A state may come in a second variant with a 2 at the end.
        EXPECT_THAT(level.player().displayState(), testing::AnyOf(kind.state, kind.state + std::string("2")));
        EXPECT_NEAR(nextBounceHeight(level), kind.height, kind.height * 0.1f);
        EXPECT_TRUE(kind.sound ? level.heard(kind.sound) : !level.heard("p3"));
    }
}

TEST(Platforms, PatrolsKeepToTheirRange) {
    // A moveRange of 100 gives 100 * 0.7 = 70 to either side, whereas the circle's radius of 120
    // is kept in full. The spears move one way, down from their home.
    const std::tuple<const char*, const char*, Rect> patrols[] = {
        {"PlatformX", "", {-105, 0, 105, 0}},
        {"PlatformY", "moveRange=100 shakeRange=20", {-20, -70, 20, 70}},
        {"MoveCirclePlatform", "radius=120 timeCircle=4 negative=True", {-120, -120, 120, 120}},
        {"SpearPlatform", "", {0, 0, 0, 160}},
    };
    for (const auto& [className, data, range] : patrols) {
        // Twelve seconds hold three full turns of the circle.
        TestLevel level(stageWith(className, data));
        EXPECT_THAT(rangeOver(level, level.named("it"), 12s), IsAbout(range)) << className;
    }
}

TEST(Platforms, ARideStartsWithALandingAndEndsAtHome) {
    TestLevel level(stageWith("PlatformAutoMove", "factorY=-0.5 activeSfx=p1", "meadow 600..2000 -110"));
    Entity& ride = level.named("it");
    // Nobody has landed yet, so the platform must not have moved.
    EXPECT_THAT(rangeOver(level, ride, 2s), IsAbout(Rect{}));
    level.dropHero({1000, -500});
    ASSERT_TRUE(land(level));
    level.dropHero({400, -300});
    // The factor of -0.5 makes it rise by half of its 105 units to the right.
    EXPECT_THAT(rangeOver(level, ride, 6s), IsAbout(Rect{0, -52, 105, 0}));
    // It has to come back to its home exactly, not just nearly.
    EXPECT_EQ(ride.position(), (Vec2{ride.initX, ride.initY}));
    EXPECT_TRUE(level.heard("p1"));
}

TEST(Platforms, ASwitchSendsItsSlabOutAndBackAndIsThenArmedAgain) {
    // The list is split at the hyphen, and "nobody" matches nothing on the stage, which must not
    // keep "it" from moving.
    TestLevel level(
        stageWith("PlatformMove", "deltaX=400", "red_switch 100 -330 listPlatform=nobody-it name switch"));
    level.dropHero({100, -400});
    level.run(200ms);
    level.dropHero({400, -300});
    // A deltaX of 400 becomes 280 units. By now the slab has been all the way out, but the switch
    // stays off until the slab is home again.
    EXPECT_THAT(rangeOver(level, level.named("it"), 3450ms), IsAbout(Rect{0, 0, 280, 0}));
    EXPECT_TRUE(level.named("switch").isDisabled);
    level.run(400ms);
    EXPECT_EQ(level.named("it").x, level.named("it").initX);
    EXPECT_FALSE(level.named("switch").isDisabled);
}

TEST(Platforms, ASleepingCircleWaitsOnItsOrbitForItsSwitch) {
    TestLevel level(stageWith("MoveCirclePlatform", "radius=100 startRotation=90 timeCircle=4 sleep=True",
                              "blue_switch 100 -330 listPlatform=it"));
    // With a start at 90 degrees and y running downwards, the circle rests 100 units below its
    // centre.
    EXPECT_THAT(rangeOver(level, level.named("it"), 1s), IsAbout(Rect{0, 100, 0, 100}));
    level.dropHero({100, -400});
    // A full turn takes 4 seconds, so the time holds a quarter turn to (-100, 0), and the rest
    // goes to reaching the switch and the shake. Moving on much longer would carry it above the
    // centre and out of the range.
    EXPECT_THAT(rangeOver(level, level.named("it"), 1750ms), IsAbout(Rect{-100, 0, 0, 100}));
}

TEST(Platforms, AWokenCircleAndAStoneAboutToDropTrembleByAFewUnits) {
    struct Case {
        const char* what;
        std::string stage;
        /// Where it rests before the shake, from its home.
        Vec2 rest;
        /// Brings the shake near.
        std::function<void(TestLevel&, const Entity&)> approach;
        // True until the shake is over and the real movement begins.
        std::function<bool(const Entity&)> isWaiting;
    };
    const Case cases[] = {
        {"circle",
         stageWith("MoveCirclePlatform", "radius=100 startRotation=90 sleep=True",
                   "blue_switch 100 -330 listPlatform=it"),
         {0, 100},
         [](TestLevel& level, const Entity&) {
             level.dropHero({100, -400});
         },
         [](const Entity& circle) {
             return dynamic_cast<const MultySprites&>(circle).currentStateName() != "onAction";
         }},
        {"stone",
         "entity stone FallingObject\n  part valley_rocks\n  circle 30\n  body dynamic\n"
         "meadow -400..2000 -110\nstone 1000 -700 timeCircle=500 name it",
         {},
         [](TestLevel& level, const Entity& stone) {
             // The stone has first to fall and be switched off. Once it is fully visible again but
             // still off, it is about to shake.
             level.runUntil([&] { return stone.isDisabled; }, 3s);
             level.run(300ms);
             level.runUntil([&] { return stone.alpha == 1; }, 2s);
         },
         [](const Entity& stone) { return stone.isDisabled; }},
    };
    for (const Case& shaken : cases) {
        SCOPED_TRACE(shaken.what);
        TestLevel level(shaken.stage);
        const Entity& it = level.named("it");
        shaken.approach(level, it);
        const Vec2 rest = Vec2{it.initX, it.initY} + shaken.rest;
        // The largest distance from rest, kept apart for x and y so that both must tremble.
        Vec2 largest{0, 0};
        level.runUntil(
            [&] {
                // The offset is taken before the check, so the poll that ends the wait counts as
                // well.
                const Vec2 offset = it.position() - rest;
                largest = {std::max(largest.x, std::abs(offset.x)), std::max(largest.y, std::abs(offset.y))};
                return !shaken.isWaiting(it);
            },
            3s);
        // Tells a finished shake from a wait that ran out of time.
        EXPECT_FALSE(shaken.isWaiting(it));
        // Whole steps of the map's scale, from two to four of them.
        for (const float reach : {largest.x, largest.y})
            EXPECT_THAT(reach, testing::AllOf(testing::Ge(1.4f), testing::Le(2.81f)));
    }
}

TEST(Platforms, OnlyGroundThatStaysPutRaisesDustOnALanding) {
    for (const auto& [className, raisesDust] : {std::pair{"Platform", true}, {"PlatformMove", false}}) {
        SCOPED_TRACE(className);
        TestLevel level(stageWith(className, "jumpEffect=silverRock"));
        level.dropHero({1000, -500});
        ASSERT_TRUE(land(level));
        level.run(300ms);
        // No emitter exists until a landing asks for one. Each round has a level of its own, so
        // none is left over from the round before.
        EXPECT_EQ(level.game.effects.particles.getEmitter(EffectKind::JUMP_SILVER_ROCK_NAME) != nullptr,
                  raisesDust);
    }
}

TEST(Platforms, AWeakOneTakesItsLandingsAndComesBackOnlyIfToldTo) {
    for (const bool respawns : {false, true}) {
        TestLevel level(stageWith("PlatformWeak", respawns ? "num=2 respawn=1 timeRespawn=3" : "num=2",
                                  "meadow 600..2000 -110"));
        // Held by Ref because a cloud that does not respawn is removed for good.
        const Ref<Entity> cloud = level.named("it");
        level.dropHero({1000, -500});
        // The two calls serve to pass a landing each, and their heights do not matter. With num=2
        // the cloud bears the first and gives way at the second.
        nextBounceHeight(level);
        EXPECT_TRUE(cloud->isBodyActive());
        nextBounceHeight(level);
        EXPECT_FALSE(cloud->isBodyActive());
        level.dropHero({400, -300});
        // Long enough for the respawn after 3 seconds.
        level.run(4s);
        EXPECT_EQ(cloud && cloud->isBodyActive() && cloud->alpha == 1, respawns);
        EXPECT_EQ(static_cast<bool>(cloud), respawns);
    }
}

TEST(Platforms, QuicksandSapsEachBounceUntilFirmGround) {
    TestLevel level(stageWith("QuicksandPlatform"));
    level.dropHero({1000, -500});
    level.run(12s);
    // The speed stops falling at a fifth of the full one, so the hero is not held fast.
    EXPECT_FLOAT_EQ(level.player().currentVyMax, 0.2f * Player::vyMax);
    level.player().setPosition({400, -300});
    // Waits until the hero falls, so that the next landing measured is the one on the meadow. That
    // landing must give the full height again.
    level.runUntil([&] { return level.player().isJumpDown(); }, 1s);
    EXPECT_NEAR(nextBounceHeight(level), 224, 20);
}

TEST(Platforms, AMushroomThrowsTheHeroTheWayItFacesWhateverTheTilt) {
    TestLevel level(stageWith("JumpPlatform", "flip"));
    level.dropHero({1040, -500});
    ASSERT_TRUE(land(level));
    // The tilt pushes to the right, against the throw, and must not change the speed.
    level.tilt = -0.25f;
    level.run(600ms);
    EXPECT_FLOAT_EQ(level.player().vx, -315);
}

TEST(Platforms, SpearsHurtAndGiveNoBounce) {
    TestLevel level(stageWith("SpearPlatform"));
    level.dropHero({1000, -500});
    ASSERT_TRUE(level.runUntil([&] { return level.health() < 100; }, 2s));
    // Checked in the very poll that sees the loss: one hit takes 20, and the hero is still
    // falling.
    EXPECT_EQ(level.health(), 80);
    EXPECT_TRUE(level.player().isJumpDown());
}

TEST(Platforms, WaterDrownsAndAFallingObjectHurtsAgainAndAgain) {
    TestLevel pond(stageWith("Water"));
    pond.dropHero({1000, -500});
    // The level has no hero any more once it has drowned.
    EXPECT_TRUE(pond.runUntil([&] { return !pond.hero(); }, 3s));
    EXPECT_TRUE(pond.heard("pl8"));

    TestLevel level("entity stone FallingObject\n  part valley_rocks\n  circle 30\n  body dynamic\n"
                    "meadow -400..2000 -110\nstone 1000 -700 timeCircle=500 name it");
    // The stone comes to rest at -110 - 30 = -140, which is 160 below the home that rangeOver
    // assumes.
    EXPECT_NEAR(rangeOver(level, level.named("it"), 4s).bottom, 160, 20);
    level.dropHero({1000, -300});
    // The wait is for exactly 40, so losses that stepped over this value would let it run out.
    EXPECT_TRUE(level.runUntil([&] { return level.health() == 40; }, 10s));
}

TEST(PitcherPlant, AsleepItBouncesAndWakesThenItSwallowsAndSpitsOut) {
    TestLevel level(stageWith("PitcherPlantPlatform", "sleep=1 timeAwake=60"));
    level.dropHero({1000, -500});
    // The first landing on the sleeping plant is an ordinary bounce, and it wakes the plant. The
    // next one gets the hero swallowed.
    nextBounceHeight(level);
    EXPECT_FALSE(level.named<PitcherPlantPlatform>("it").isSleep());
    ASSERT_TRUE(level.runUntil([&] { return !level.player().isVisible; }, 2s));
    level.run(2100ms);
    EXPECT_TRUE(level.player().isVisible);
    // Being swallowed costs 30.
    EXPECT_EQ(level.health(), 70);
}

TEST(PitcherPlant, LetsTheHeroGoEvenIfItIsRemovedAndDiesOfASkill) {
    TestLevel level(
        stageWith("PitcherPlantPlatform", "", "tested 1400 -300 name other\nmeadow 600..2000 -110"));
    level.dropHero({1000, -500});
    ASSERT_TRUE(level.runUntil([&] { return !level.player().isVisible; }, 2s));
    // The plant goes while the hero is inside it. The hero must still come out visible, with an
    // active body and under control.
    level.named("it").remove();
    level.run(2100ms);
    EXPECT_TRUE(level.player().isVisible && level.player().isBodyActive() && !level.player().isDisabled);

    level.dropHero({1400, -500});
    // The skill is already running when the hero reaches the second plant, so the plant dies
    // instead of swallowing.
    level.player().activeSkill("foot");
    level.run(4s);
    EXPECT_EQ(level.named<MultySprites>("other").currentStateName(), "onDeath2");
    EXPECT_THAT(level.analytics,
                testing::Contains(AnalyticsEvent{"Enemy Die", "Valley 3", "PitcherPlantPlatform", 1}));
    // The 30 lost are those of the first plant, and the second took nothing.
    EXPECT_EQ(level.health(), 70);
}

} // namespace
} // namespace kipzo
