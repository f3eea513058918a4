#include "entities/bosses/scorpion/ScorpionMinionEnemy.hpp"
#include "entities/bosses/scorpion/ScorpionSand.hpp"
#include "entities/platforms/JumpPlatform.hpp"
#include "entities/platforms/RottedWoodPlatform.hpp"
#include "level/LifeBar.hpp"
#include "level/QuestSlot.hpp"
#include "level/hero/Player.hpp"
#include "playtest/pilot/HeroWatch.hpp"
#include "playtest/pilot/Pilot.hpp"
#include "scenes/ControlButtons.hpp"
#include "scenes/LevelScene.hpp"
#include "support/BossArena.hpp"

#include <gmock/gmock.h>

#include <map>

namespace kipzo {
namespace {

using pilot::Eyes;

/// The eyes watch the hero while the game runs at the given sideways speed.
void watch(Playtest& playtest, Eyes& eyes, int frames, float speed) {
    for (int i = 0; i < frames; ++i) {
        std::optional<pilot::Flyer> seen;
        if (const Player* hero = playtest.hero())
            seen = {.position = hero->position(),
                    .vx = hero->vx,
                    .vy = hero->isJumping ? 0 : hero->vy,
                    .ay = hero->ay,
                    .vyMax = hero->currentVyMax,
                    .windUp = hero->isJumping ? 1 : 0};
        eyes.look(*playtest.map(), seen);
        eyes.steered(speed);
        playtest.tilt = -speed / Player::vxMax / 4;
        playtest.step();
    }
}

float rightmostSpot(const pilot::Chart& chart) {
    return std::ranges::max(chart.spots(), {}, [](const auto& spot) { return spot.foot.x; }).foot.x;
}

// The ground of this stage runs on far past the first screen, and so do its platforms.
TEST(Stranger, ChartsOnlyWhatHasComeIntoView) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap("DarkForest 2"));
    Eyes eyes;
    watch(playtest, eyes, 30, 0);
    const pilot::Chart seen(eyes.survey(*playtest.map()), false);
    const Rect view = *eyes.seenSoFar();
    ASSERT_FALSE(seen.spots().empty());
    for (const auto& spot : seen.spots())
        EXPECT_TRUE(spot.foot.x >= view.left && spot.foot.x <= view.right) << spot.foot.x;
    pilot::Lookout lookout;
    EXPECT_GT(rightmostSpot(pilot::Chart(lookout.survey(*playtest.map()), false)), view.right + 2000);

    watch(playtest, eyes, 150, Player::vxMax);
    const pilot::Chart grown(eyes.survey(*playtest.map()), false);
    EXPECT_GT(rightmostSpot(grown), rightmostSpot(seen) + 300);
    EXPECT_LE(rightmostSpot(grown), eyes.seenSoFar()->right);
}

// A game over builds the stage anew, and a person who plays it again still knows what they saw of it.
TEST(Stranger, RemembersAStageWhenItIsPlayedAgain) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap("DarkForest 2"));
    Eyes eyes;
    eyes.enter(*playtest.map(), "DarkForest 2");
    watch(playtest, eyes, 150, Player::vxMax);
    const float reached = rightmostSpot(pilot::Chart(eyes.survey(*playtest.map()), false));
    const Rect seen = *eyes.seenSoFar();

    ASSERT_TRUE(playtest.enterMap("DarkForest 2"));
    eyes.enter(*playtest.map(), "DarkForest 2");
    ASSERT_FALSE(eyes.memories().empty());
    watch(playtest, eyes, Eyes::lateFrames, 0);
    const pilot::Chart again(eyes.survey(*playtest.map()), false);
    EXPECT_EQ(rightmostSpot(again), reached);
    EXPECT_GT(reached, eyes.latest()->view.right + 300);
    EXPECT_EQ(eyes.seenSoFar()->right, seen.right);

    // Another stage is new to it.
    eyes.enter(*playtest.map(), "DarkForest 3");
    EXPECT_TRUE(eyes.memories().empty());
    EXPECT_FALSE(eyes.seenSoFar());
}

// A game over builds the stage anew, with its carpet back at home: the stranger that saw it far out over the
// chasm knows it again there, as wide as it is, and not as wide as the way from there to where it last saw
// it.
TEST(Stranger, KnowsARideAgainAtHomeWhenTheStageIsPlayedAgain) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap("DeathSand 2"));
    Eyes eyes;
    eyes.enter(*playtest.map(), "DeathSand 2");
    watch(playtest, eyes, Eyes::lateFrames, 0);
    const auto carpet = [&]() -> const Entity& {
        return *playtest.map()->tableObjects.at("PlatformAutoMove_17");
    };
    const float home = carpet().x;
    const auto seenWidth = [&] {
        const auto surfaces = eyes.survey(*playtest.map()).surfaces;
        const auto seen = std::ranges::find(surfaces, eyes.thingOf(carpet()), &pilot::Surface::entity);
        return seen == surfaces.end() ? 0 : seen->box.width();
    };
    const auto standBeside = [&] {
        playtest.hero()->x = home - 250;
        playtest.hero()->y = carpet().y - 200;
        playtest.map()->centerCameraOn(*playtest.hero());
        watch(playtest, eyes, 30, 0);
    };
    standBeside();
    const float width = seenWidth();
    ASSERT_GT(width, 100);

    // It rides the carpet out over the chasm.
    playtest.hero()->x = home;
    for (int frame = 0; frame < 480; ++frame) {
        ASSERT_TRUE(playtest.hero());
        watch(playtest, eyes, 1,
              std::clamp(4 * (carpet().x - playtest.hero()->x), -Player::vxMax, Player::vxMax));
    }
    ASSERT_GT(carpet().x, home + 500);

    ASSERT_TRUE(playtest.enterMap("DeathSand 2"));
    eyes.enter(*playtest.map(), "DeathSand 2");
    watch(playtest, eyes, Eyes::lateFrames, 0);
    standBeside();
    // The first sight of it may have been cut by a button; the ride since showed it whole.
    EXPECT_GE(seenWidth(), width - 1);
    EXPECT_NEAR(seenWidth(), carpet().body()->bounds().width(), 1);
}

// A thing is gone only once the screen shows the place where it was and it is not drawn there, and that is
// seen as late as the rest; what went out of sight is remembered however it fares.
TEST(Stranger, ForgetsOnlyWhatItSeesHasGone) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap("Valley 1"));
    Eyes eyes;
    watch(playtest, eyes, 30, 0);
    const auto starsIn = [&](bool isInView) {
        std::vector<Entity*> stars;
        for (const Ref<Entity>& entity : playtest.map()->entities())
            if (entity && entity->entity == EntityKind::Coin && eyes.thingOf(*entity) &&
                eyes.latest()->view.contains(entity->position()) == isInView)
                stars.push_back(entity.get());
        return stars;
    };
    watch(playtest, eyes, 300, Player::vxMax);
    const auto behind = starsIn(false);
    const auto inView = starsIn(true);
    ASSERT_FALSE(behind.empty());
    ASSERT_FALSE(inView.empty());
    const pilot::Thing outOfSight = eyes.thingOf(*behind.front());
    const pilot::Thing inSight = eyes.thingOf(*inView.front());
    behind.front()->remove();
    inView.front()->remove();
    watch(playtest, eyes, Eyes::lateFrames - 1, 0);
    EXPECT_TRUE(eyes.track(inSight));
    watch(playtest, eyes, 2, 0);
    EXPECT_FALSE(eyes.track(inSight));
    EXPECT_TRUE(eyes.track(outOfSight));
}

// The wall at the start of a stage has no picture: the stranger knows it only once it has stopped the hero,
// while the bank below the edge of drawn ground shows at once.
TEST(Stranger, KnowsAWallWithNoPictureOnceItHasStoppedTheHero) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap("Valley 1"));
    Eyes eyes;
    const auto wallsLeftOf = [&](float x) {
        return std::ranges::count_if(eyes.survey(*playtest.map()).walls,
                                     [&](const pilot::Mover& wall) { return wall.box.right < x; });
    };
    watch(playtest, eyes, 30, 0);
    const float start = playtest.hero()->x;
    EXPECT_EQ(wallsLeftOf(start), 0);
    watch(playtest, eyes, 200, -Player::vxMax);
    EXPECT_LT(playtest.hero()->x, start - 200);
    EXPECT_EQ(wallsLeftOf(start), 1);
    // Ground whose drawn side ends above lower ground shows its bank.
    watch(playtest, eyes, 600, Player::vxMax);
    EXPECT_GT(std::ranges::count_if(eyes.survey(*playtest.map()).walls,
                                    [&](const pilot::Mover& wall) { return wall.box.left > start; }),
              0);
}

// A hidden hero is not seen, a quarter of a second late as the rest, and meanwhile it is foreseen from where
// it was last drawn.
TEST(Stranger, SeesTheHeroOnlyWhereItIsDrawn) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap("Valley 1"));
    Eyes eyes;
    watch(playtest, eyes, 30, 0);
    playtest.hero()->isVisible = false;
    watch(playtest, eyes, Eyes::lateFrames - 1, 0);
    ASSERT_TRUE(eyes.latest()->hero);
    watch(playtest, eyes, 5, 0);
    EXPECT_FALSE(eyes.latest()->hero);
    const auto foreseen = eyes.hero({});
    ASSERT_TRUE(foreseen);
    EXPECT_NEAR(foreseen->position.x, playtest.hero()->x, 2);
}

// The ground's picture is wider than its body and stands above it. The stranger sees the picture, cut to the
// screen; it takes the drawn top for where the ground holds until the hero has bounced there, and from then
// on takes the line where the hero's feet turned, for every drawing of that picture, and for other pictures
// of ground on the whole.
TEST(Stranger, SeesTheDrawnGroundAndLearnsWhereItHoldsFromABounce) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap("Valley 1"));
    const Entity& ground = *playtest.map()->tableObjects.at("Platform_3");
    Eyes eyes;
    const auto seenGround = [&]() -> const pilot::Glance& {
        const auto memory = std::ranges::find(eyes.memories(), &ground,
                                              [](const auto& memory) { return memory.second.last.id; });
        EXPECT_NE(memory, eyes.memories().end());
        return memory->second.last;
    };
    watch(playtest, eyes, Eyes::lateFrames, 0);
    const Rect body = ground.body()->bounds();
    const Rect view = eyes.latest()->view;
    const pilot::Glance& first = seenGround();
    ASSERT_TRUE(first.drawn);
    const Rect drawn = *first.drawn;
    EXPECT_LT(drawn.top, body.top - 10);
    EXPECT_GT(drawn.bottom, body.bottom + 50);
    // The body runs on far beyond the screen on both sides, the drawing is seen as far as the screen goes.
    EXPECT_EQ(drawn.left, view.left);
    EXPECT_EQ(drawn.right, view.right);
    // Only a slab at its top holds, so that a drawing is not landed on from its side.
    const Rect held = eyes.footing().holding(first, drawn);
    EXPECT_EQ(held, Rect(drawn.left, drawn.top, drawn.right, drawn.top + pilot::Footing::holdingDepth));

    // The hero falls in and bounces on the ground; where its feet turn is seen a quarter of a second late.
    float lowest = -Eyes::never;
    bool hasRisen = false;
    for (int frame = 0; frame < 300 && !eyes.footing().standingLine(seenGround()); ++frame) {
        const Player& hero = *playtest.hero();
        if (hero.isJumping && !hasRisen)
            lowest = std::max(lowest, hero.y);
        hasRisen = hasRisen || (lowest > -Eyes::never && !hero.isJumping);
        watch(playtest, eyes, 1, 0);
    }
    const pilot::Glance& bounced = seenGround();
    ASSERT_TRUE(eyes.footing().standingLine(bounced));
    const float line = lowest + pilot::Footing::standingDepth;
    EXPECT_GT(line, drawn.top + 5);
    EXPECT_EQ(eyes.footing().holding(bounced, *bounced.drawn).top, line);
    // Another drawing of the same picture, elsewhere, holds as far below its top.
    const Rect elsewhere = bounced.drawn->moved({3000, -400});
    EXPECT_FLOAT_EQ(eyes.footing().holding(bounced, elsewhere).top, line - 400);
    // A picture of ground not bounced on yet holds as the ground seen so far has; one of another look, at its
    // drawn top.
    pilot::Glance other = bounced;
    other.picture ^= 1;
    const auto onTheWhole = eyes.footing().standingLine(other);
    ASSERT_TRUE(onTheWhole);
    EXPECT_GT(*onTheWhole, 5);
    EXPECT_FLOAT_EQ(eyes.footing().holding(other, elsewhere).top, elsewhere.top + *onTheWhole);
    other.look = pilot::Look::Log;
    EXPECT_EQ(eyes.footing().holding(other, elsewhere).top, elsewhere.top);
}

TEST(Stranger, SeesAQuarterOfASecondLateAndForeseesTheHero) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap("Valley 1"));
    // By then the snail is on its way.
    playtest.run(3s);
    Eyes eyes;
    std::vector<Vec2> trail;
    std::map<const Entity*, std::vector<Vec2>> trails;
    for (const float speed : {Player::vxMax, -Player::vxMax / 2}) {
        for (int i = 0; i < 50; ++i) {
            trail.push_back(playtest.hero()->position());
            for (const Ref<Entity>& entity : playtest.map()->entities())
                if (entity)
                    trails[entity.get()].push_back(entity->position());
            watch(playtest, eyes, 1, speed);
        }
        int moving = 0;
        for (const auto& [serial, memory] : eyes.memories()) {
            const std::vector<Vec2>& places = trails.at(memory.last.id);
            if (memory.seenAt == eyes.latest()->time) {
                EXPECT_EQ(memory.last.place, places[places.size() - Eyes::lateFrames]);
                moving += places.back() != places[places.size() - Eyes::lateFrames] ? 1 : 0;
            }
        }
        EXPECT_GT(moving, 0);
        // What it sees is the hero of 15 frames before the present one, which it foresees.
        ASSERT_TRUE(eyes.latest() && eyes.latest()->hero);
        EXPECT_EQ(eyes.latest()->hero->position, trail[trail.size() - Eyes::lateFrames]);
        eyes.survey(*playtest.map());
        const Vec2 foreseen = eyes.hero({})->position;
        EXPECT_NEAR(foreseen.x, playtest.hero()->x, 2);
        EXPECT_NEAR(foreseen.y, playtest.hero()->y, 12);
    }
}

// An armadillo of the scorpion's arena rolls fast between the middle and a wall: the stranger that has
// watched it turn at both ends foresees it beyond its next turn, from what it saw a quarter of a second ago.
TEST(Stranger, ForeseesARollingArmadilloThroughItsTurns) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap("ScorpionBoss 1"));
    Eyes eyes;
    const auto rolling = [&]() -> const Entity* {
        for (const Ref<Entity>& entity : playtest.map()->entities())
            if (const auto* dillo = dynamic_cast<const ScorpionMinionEnemy*>(entity.get());
                dillo && dillo->currentStateName() == "attack")
                return dillo;
        return nullptr;
    };
    int rolled = 0;
    for (int frame = 0; frame < 3600 && rolled < 170; ++frame) {
        rolled = rolling() ? rolled + 1 : 0;
        watch(playtest, eyes, 1, 0);
    }
    ASSERT_EQ(rolled, 170);
    const Entity& dillo = *rolling();
    const auto hazards = eyes.survey(*playtest.map()).hazards;
    const auto seen = std::ranges::find(hazards, eyes.thingOf(dillo), &pilot::Hazard::entity);
    ASSERT_NE(seen, hazards.end());
    std::vector<float> foreseen;
    for (int frames = 0; frames <= 60; frames += 6)
        foreseen.push_back(seen->boxIn(toSeconds(frameTime * frames)).center().x);
    for (const float x : foreseen) {
        EXPECT_NEAR(x, dillo.body()->bounds().center().x, 25);
        for (int i = 0; i < 6; ++i)
            playtest.step();
    }
}

// After the first stomp the frog lets itself be stomped again until 2670 ms, but its spikes are drawn again
// from 2300 ms: from then on a player takes it for spiked, as before the stomp.
TEST(Stranger, TakesTheFrogForSpikedOnceItsSpikesAreDrawnAgain) {
    BossArena arena(BossArena::frog);
    Enemy& frog = arena.boss();
    const auto look = [&] {
        const pilot::Sighting seen = pilot::glanceAt(*arena.map(), std::nullopt);
        const auto frogSeen = std::ranges::find(seen.things, &frog, &pilot::Glance::id);
        return frogSeen == seen.things.end() ? std::nullopt : std::optional(frogSeen->look);
    };
    arena.stompFrogMinions();
    AWAIT(arena, frog.currentStateName() == "stun");
    EXPECT_EQ(look(), pilot::Look::Creature);

    arena.stomp(frog);
    arena.run(1s);
    EXPECT_EQ(look(), pilot::Look::Creature);
    arena.run(1400ms);
    ASSERT_FALSE(frog.haveSpear) << "still open to a stomp";
    EXPECT_EQ(look(), pilot::Look::Spiked);
}

// The scorpion's burning sands fly at the hero in a wobble that swings them sideways faster than they go on:
// the stranger that has watched one for a while foresees its way, from what it saw a quarter of a second ago.
TEST(Stranger, ForeseesTheWayOfAWobblingSand) {
    Playtest playtest({.pixels = {1136, 640}});
    ASSERT_TRUE(playtest.enterMap("ScorpionBoss 1"));
    Eyes eyes;
    std::map<const Entity*, int> flying;
    const Entity* sand = nullptr;
    for (int frame = 0; frame < 7200 && !sand; ++frame) {
        for (const Ref<Entity>& entity : playtest.map()->entities())
            if (dynamic_cast<const ScorpionSand*>(entity.get()))
                flying[entity.get()] = entity->isDisabled ? 0 : flying[entity.get()] + 1;
        for (const auto& [entity, frames] : flying)
            if (frames >= 50 && std::ranges::find(playtest.map()->entities(), entity, &Ref<Entity>::get) !=
                                    playtest.map()->entities().end())
                sand = entity;
        if (!sand)
            watch(playtest, eyes, 1, 0);
    }
    ASSERT_NE(sand, nullptr);
    const auto hazards = eyes.survey(*playtest.map()).hazards;
    const auto seen = std::ranges::find(hazards, eyes.thingOf(*sand), &pilot::Hazard::entity);
    ASSERT_NE(seen, hazards.end());
    // Within its wobble, up to half a second ahead; foreseen from its last step alone, it was up to 139 off.
    for (int frames = 0; frames <= 30 && !sand->isDisabled; frames += 6) {
        EXPECT_LT((seen->boxIn(toSeconds(frameTime * frames)).center() - sand->position()).length(), 45)
            << frames;
        for (int i = 0; i < 6; ++i)
            playtest.step();
    }
}

// The scorpion's armadillos drop from high above the screen and are in view too briefly to dodge, but each
// casts a shadow where it will land: the stranger keeps out from under that before the armadillo shows.
TEST(Stranger, SeesWhereAFallingArmadilloWillLandByItsShadow) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap("ScorpionBoss 1"));
    Eyes eyes;
    const auto falling = [&] {
        std::vector<const Entity*> dillos;
        for (const Ref<Entity>& entity : playtest.map()->entities())
            if (const auto* dillo = dynamic_cast<const ScorpionMinionEnemy*>(entity.get());
                dillo && dillo->isVisible && dillo->currentStateName() == "up")
                dillos.push_back(dillo);
        return dillos;
    };
    for (int frame = 0; frame < 3600 && (falling().empty() || eyes.latest()->shadows.empty()); ++frame)
        watch(playtest, eyes, 1, 0);
    const auto dillos = falling();
    ASSERT_EQ(dillos.size(), 2);
    const auto hazards = eyes.survey(*playtest.map()).hazards;
    for (const Entity* dillo : dillos) {
        EXPECT_LT(dillo->body()->bounds().bottom, eyes.latest()->view.top);
        // Where it comes down, at the height of a hero that bounces there.
        const Vec2 landing{dillo->x, -300};
        EXPECT_TRUE(std::ranges::any_of(hazards, [&](const auto& hazard) {
            return hazard.box.contains(landing);
        })) << dillo->x;
    }
}

// All that the stranger knows of the hero's flight is where the hero is drawn, frame by frame, and how it
// looks: from that alone it tells its speed and pull, the ever weaker take-offs of quicksand, and a
// mushroom's throw, which the hand cannot steer, as the game has them.
TEST(Stranger, KnowsTheHeroesFlightByWatchingIt) {
    using Kind = pilot::Surface::Kind;
    for (const auto& [stage, ground, kind] : {std::tuple{"Desert 1", "QuicksandPlatform_34", Kind::Quicksand},
                                              {"Forest 2", "JumpPlatform_123", Kind::Mushroom}}) {
        SCOPED_TRACE(stage);
        Playtest playtest;
        ASSERT_TRUE(playtest.enterMap(stage));
        const Entity& platform = *playtest.map()->tableObjects.at(ground);
        Player& hero = *playtest.hero();
        hero.x = platform.x;
        hero.y = platform.y - 400;
        pilot::HeroWatch watch;
        int frames = 0;
        int misread = 0;
        int thrown = 0;
        float weakest = Player::vyMax;
        for (int frame = 0; frame < 900; ++frame) {
            playtest.step();
            const bool isOver = std::abs(hero.x - platform.x) < 60;
            watch.see({.position = hero.position(),
                       .isWindingUp = hero.isJumping,
                       .isGliding = hero.inPinwheelUsing,
                       .pose = hero.displayState(),
                       .ground = isOver ? kind : Kind::Firm},
                      0);
            const pilot::Flyer seen = watch.flyer();
            // Held still, it is not steered at all; and at its fastest fall, what pulls it no longer matters.
            if (hero.isDisabled)
                continue;
            const bool isInFlight = !hero.isJumping && !watch.isAboutToRise();
            const bool isPulled = hero.vy < hero.currentVyMax - 1;
            const bool isRight =
                (!isInFlight || (std::abs(seen.vx - hero.vx) < 1 && std::abs(seen.vy - hero.vy) < 1 &&
                                 (!isPulled || std::abs(seen.ay - hero.ay) < 0.02f * Player::ayDown))) &&
                std::abs(seen.vyMax - hero.currentVyMax) < 0.04f * hero.currentVyMax &&
                seen.canSteer == !hero.isDisableControl;
            ++frames;
            misread += isRight ? 0 : 1;
            thrown += hero.isDisableControl && !seen.canSteer ? 1 : 0;
            weakest = std::min(weakest, hero.currentVyMax);
        }
        // A frame or two of each landing and each top of a bounce, where it cannot yet tell.
        EXPECT_LT(misread, frames / 10);
        if (kind == Kind::Quicksand)
            EXPECT_LT(weakest, 0.7f * Player::vyMax);
        else
            EXPECT_GT(thrown, 30);
    }
}

/// A copy, since a survey's world is made anew each time.
std::optional<pilot::Surface> surfaceOf(const pilot::World& world, pilot::Thing thing) {
    const auto surface = std::ranges::find(world.surfaces, thing, &pilot::Surface::entity);
    return surface == world.surfaces.end() ? std::nullopt : std::optional(*surface);
}

// The opaque buttons and the HUD are drawn over the level: what lies wholly under one is not seen, of what
// sticks out only that part is, and a faint button hides nothing.
TEST(Stranger, DoesNotSeeWhatTheButtonsCover) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterStageOfJourney("Forest 1"));
    playtest.run(3s);
    LevelMap& map = *playtest.map();
    const ActionHoldButton& button = playtest.levelScene()->groupControlButtons->pinwheelButton;
    ASSERT_TRUE(button.isVisible);
    const Rect cover = map.contentTransform().inverse().apply(button.contentBounds());
    Entity* star = nullptr;
    for (const Ref<Entity>& entity : map.entities())
        if (entity && entity->entity == EntityKind::Coin && entity->isVisible)
            star = entity.get();
    ASSERT_NE(star, nullptr);
    const auto glanceAt = [&](Vec2 place) -> std::optional<pilot::Glance> {
        star->setPosition(star->parent()->contentToLocal(map.localToContent(place)));
        playtest.step();
        const pilot::Sighting sighting = pilot::glanceAt(map, std::nullopt);
        const auto seen = std::ranges::find(sighting.things, star, &pilot::Glance::id);
        return seen == sighting.things.end() ? std::nullopt : std::optional(*seen);
    };
    // Away from the hero, which would take it.
    const auto inTheOpen = glanceAt(pilot::glanceAt(map, std::nullopt).view.center() + Vec2{200, -100});
    ASSERT_TRUE(inTheOpen);
    EXPECT_FALSE(glanceAt(cover.center()));
    const auto half = glanceAt({cover.left, cover.center().y});
    ASSERT_TRUE(half);
    EXPECT_LE(half->box.right, cover.left + 0.01f);
    EXPECT_LT(half->box.width(), inTheOpen->box.width() * 0.6f);

    // The hero under it is not seen either.
    EXPECT_TRUE(pilot::glanceAt(map, pilot::Flyer{.position = playtest.hero()->position()}).hero);
    EXPECT_FALSE(pilot::glanceAt(map, pilot::Flyer{.position = cover.center() - Vec2{0, 14}}).hero);

    playtest.levelScene()->groupControlButtons->pinwheelButton.alpha = 0.4f;
    const auto faint = glanceAt(cover.center());
    ASSERT_TRUE(faint);
    EXPECT_NEAR(faint->box.width(), inTheOpen->box.width(), 0.01f);
    EXPECT_NEAR(faint->box.height(), inTheOpen->box.height(), 0.01f);
}

// How long a log stays tipped and lets the hero through is learnt by watching one come back: until then a
// tipped log is not trusted to hold, and afterwards it is known to hold again once that time has passed.
TEST(Stranger, LearnsHowLongATippedLogLetsTheHeroThrough) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap("Forest 1"));
    const Entity* log = nullptr;
    for (const Ref<Entity>& entity : playtest.map()->entities())
        if (dynamic_cast<const RottedWoodPlatform*>(entity.get()) && !log)
            log = entity.get();
    ASSERT_NE(log, nullptr);
    Player& hero = *playtest.hero();
    hero.x = log->x + 50;
    hero.y = log->y - 300;
    playtest.map()->centerCameraOn(hero);
    Eyes eyes;
    std::vector<float> open;
    for (int frame = 0; frame < 240; ++frame) {
        watch(playtest, eyes, 1, 0);
        if (const auto surface = surfaceOf(eyes.survey(*playtest.map()), eyes.thingOf(*log)))
            if (surface->solidIn > 0)
                open.push_back(surface->solidIn);
    }
    ASSERT_TRUE(eyes.lessons().logChange);
    // It sinks, rests and rises again in 0.8 s.
    EXPECT_NEAR(*eyes.lessons().logChange, 0.8f, 0.05f);
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(open.front(), Eyes::never);
    // The hero has come down on it again by now, and it is known to hold again soon.
    const auto learnt = std::ranges::find_if(open, [](float seconds) { return seconds < Eyes::never; });
    ASSERT_NE(learnt, open.end());
    EXPECT_LE(*learnt, *eyes.lessons().logChange);
}

// How a mushroom throws the hero is learnt from the first throw seen: before it, the stranger guesses from
// its look; after it, it knows the throw as the game makes it.
TEST(Stranger, LearnsAMushroomsThrowFromTheFirstOneSeen) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap("Forest 2"));
    const Entity& mushroom = *playtest.map()->tableObjects.at("JumpPlatform_123");
    Player& hero = *playtest.hero();
    hero.x = mushroom.x;
    hero.y = mushroom.y - 300;
    playtest.map()->centerCameraOn(hero);
    Eyes eyes;
    watch(playtest, eyes, 30, 0);
    const auto guessed = surfaceOf(eyes.survey(*playtest.map()), eyes.thingOf(mushroom));
    ASSERT_TRUE(guessed);
    EXPECT_EQ(guessed->throwing.speed, pilot::likelyThrow().speed);
    for (int frame = 0; frame < 120 && !eyes.lessons().throwing; ++frame)
        watch(playtest, eyes, 1, 0);
    ASSERT_TRUE(eyes.lessons().throwing);
    const auto learnt = surfaceOf(eyes.survey(*playtest.map()), eyes.thingOf(mushroom));
    ASSERT_TRUE(learnt);
    EXPECT_NEAR(learnt->throwing.speed, JumpPlatform::launchFactor * Player::vyMax, 10);
    EXPECT_NEAR(learnt->throwing.pull, JumpPlatform::brakeFactor * Player::ayUp, 60);
    EXPECT_NEAR(learnt->throwing.side, JumpPlatform::sideSpeed, 5);
}

// The health is read off the life bar as it is drawn, late as the rest.
TEST(Stranger, ReadsTheHealthOffTheLifeBar) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterStageOfJourney("Valley 2"));
    playtest.run(3s);
    Eyes eyes;
    watch(playtest, eyes, Eyes::lateFrames, 0);
    EXPECT_EQ(eyes.health(*playtest.map()), LifeBar::maxLife);
    playtest.map()->lifeBar->changeLife(-60);
    watch(playtest, eyes, Eyes::lateFrames - 1, 0);
    EXPECT_EQ(eyes.health(*playtest.map()), LifeBar::maxLife);
    watch(playtest, eyes, 1, 0);
    EXPECT_EQ(eyes.health(*playtest.map()), 40);
}

// A quest item is worth taking while the HUD's slot that shows its picture counts it missing, as late as the
// rest of the screen; once the slot is full it is not.
TEST(Stranger, WantsAQuestItemWhileItsSlotShowsItMissing) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterStageOfJourney("Garden 1"));
    playtest.run(3s);
    Eyes eyes;
    watch(playtest, eyes, 30, 0);
    std::vector<Entity*> apples;
    for (const Ref<Entity>& entity : playtest.map()->entities())
        if (entity && entity->entity == EntityKind::QuestItem)
            apples.push_back(entity.get());
    const auto seen = std::ranges::find_if(apples, [&](Entity* apple) { return bool(eyes.thingOf(*apple)); });
    ASSERT_NE(seen, apples.end());
    const pilot::Thing apple = eyes.thingOf(**seen);
    const auto isWanted = [&] {
        return std::ranges::any_of(eyes.goals(*playtest.map()).front(),
                                   [&](const pilot::Goal& goal) { return goal.entity == apple; });
    };
    EXPECT_TRUE(isWanted());
    QuestSlot& slot = *playtest.map()->tableQuestItem.at((*seen)->name);
    for (Entity* other : apples)
        if (other != *seen && slot.num > 0)
            slot.receive(*other);
    ASSERT_EQ(slot.num, 0);
    watch(playtest, eyes, Eyes::lateFrames - 1, 0);
    EXPECT_TRUE(isWanted());
    watch(playtest, eyes, 2, 0);
    EXPECT_FALSE(isWanted());
}

TEST(ShakingHand, StaysWithinATenthEasesAndRepeatsForItsSeed) {
    pilot::ShakingHand hand(7);
    pilot::ShakingHand same(7);
    pilot::ShakingHand other(8);
    float widest = 0;
    float before = 0;
    bool differs = false;
    for (int frame = 0; frame < 3000; ++frame) {
        const float lean = hand.lean(0);
        ASSERT_EQ(same.lean(0), lean);
        differs = differs || other.lean(0) != lean;
        ASSERT_LE(std::abs(lean), pilot::ShakingHand::reach);
        EXPECT_LT(std::abs(lean - before), 0.02f);
        widest = std::max(widest, std::abs(lean));
        before = lean;
    }
    EXPECT_GT(widest, 0.07f);
    EXPECT_TRUE(differs);
    for (int frame = 0; frame < 100; ++frame) {
        EXPECT_LE(hand.lean(1), 1);
        EXPECT_GE(hand.lean(-1), -1);
    }
}

TEST(Stranger, FinishesAnOpenStageAndItsDeathsAreCounted) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap("Valley 1"));
    EXPECT_THAT(playtest.state(), testing::HasSubstr("\"deaths\":0"));
    for (int death = 0; death < 2; ++death) {
        playtest.hero()->y += 3000;
        ASSERT_TRUE(playtest.runUntil([&] { return !playtest.hero(); }, 2s));
        ASSERT_TRUE(playtest.runUntilHeroAppears());
    }
    EXPECT_THAT(playtest.state(), testing::HasSubstr("\"deaths\":2"));

    Pilot stranger(playtest, Pilot::Stranger{});
    ASSERT_TRUE(stranger.autoplay(20min)) << stranger.report();
    EXPECT_EQ(playtest.game.userData.getCurrentMap(), "Valley 2");
    EXPECT_EQ(playtest.deaths, 2 + static_cast<int>(stranger.deaths().size()));
}

class StrangerOnAStage : public testing::TestWithParam<MapRecord> {};

/// With the skills that its place in the journey gives, and only the atlases of its own area. The other sizes
/// and seeds are left to the survey script.
TEST_P(StrangerOnAStage, CanFinishItFromAColdStart) {
    const auto stages = allStages();
    const auto next = std::next(std::ranges::find(stages, GetParam()));
    Playtest playtest({.pixels = {1136, 640}, .seed = 1});
    ASSERT_TRUE(playtest.enterStageOfJourney(GetParam().key())) << playtest.system.alerts.at(0).message;
    Pilot stranger(playtest, Pilot::Stranger{playtest.seed});
    ASSERT_TRUE(stranger.autoplay(20min)) << stranger.report();
    EXPECT_EQ(playtest.game.userData.getCurrentMap(), next == stages.end() ? "CompleteGame 1" : next->key());
}

INSTANTIATE_TEST_SUITE_P(Every, StrangerOnAStage, testing::ValuesIn(allStages()), [](const auto& stage) {
    return stage.param.name + "_" + std::to_string(stage.param.index);
});

// In the narrowest view, where less of the way on shows: past the bank whose lower ground stays below the
// screen's edge, where only the checkpoint standing on it is in view; and along the stars over a chasm whose
// depths are in view, on the ride that waits beside them rather than by a leap.
TEST(Stranger, FindsTheWayOnInTheNarrowestView) {
    for (const auto& [stage, next, seed] :
         {std::tuple{"Forest 1", "Forest 2", 1u}, {"DeathSand 2", "DeathSand 3", 3u}}) {
        Playtest playtest({.pixels = {1024, 768}, .seed = seed});
        ASSERT_TRUE(playtest.enterStageOfJourney(stage));
        Pilot stranger(playtest, Pilot::Stranger{seed});
        ASSERT_TRUE(stranger.autoplay(20min)) << stage << ": " << stranger.report();
        EXPECT_EQ(playtest.game.userData.getCurrentMap(), next);
    }
}

// Runs that once ended stuck. In the dark forest it turned from one place on the way on to another and back,
// each turn making it patient again, until it went back over a ride that would not carry it again and waited
// beside that for the rest of the run. Past the forest's springcap, ground that came into view just after the
// chart had been drawn was never charted, and it found nothing more to head for. In the dead sands it got off
// the carpet halfway over the chasm for a place behind it, and the carpet went on without it; and on the
// second carpet, before it set off, it went back over the first chasm for a star it had passed, and waited
// on the bank there for the first carpet, which stayed at home.
TEST(Stranger, TriesSomethingElseWhereItGetsNowhere) {
    for (const auto& [stage, next, pixels, seed] :
         {std::tuple{"DarkForest 1", "DarkForest 2", Size{1024, 768}, 6u},
          {"Forest 2", "DarkForest 1", Size{1024, 768}, 11u},
          {"DeathSand 2", "DeathSand 3", Size{1136, 640}, 3u},
          {"DeathSand 2", "DeathSand 3", Size{1024, 768}, 4u}}) {
        Playtest playtest({.pixels = pixels, .seed = seed});
        ASSERT_TRUE(playtest.enterStageOfJourney(stage));
        Pilot stranger(playtest, Pilot::Stranger{seed});
        ASSERT_TRUE(stranger.autoplay(20min)) << stage << ": " << stranger.report();
        EXPECT_EQ(playtest.game.userData.getCurrentMap(), next);
    }
}

} // namespace
} // namespace kipzo
