/*
 * Puts a small level together from lines of text, drives it with run and step, and then reads what
 * the map, its loop, the life bar or the finished picture has become. Each test owns its
 * TestLevel, so nothing carries over from one to the next. Changes made through the map or the
 * life bar are in part seen at once and in part after some steps, which is why some checks run the
 * level first.
 */
#include "level/BkgPoint.hpp"
#include "support/TestLevel.hpp"

#include <gmock/gmock.h>

namespace kipzo {
namespace {

using testing::ElementsAre;

constexpr std::string_view meadow = "meadow -400..4000 -110";

// Keeps the dt of each update, so a test can see how long the loop says each step was.
struct Probe : Entity {
    explicit Probe(LevelMap& levelMap) : Entity(levelMap, EntityKind::EnemyFire) {}
    void update(float dt, Millis) override { steps.push_back(dt); }

    std::vector<float> steps;
};

TEST(UpdateLoop, StandsStillInAPauseAndGoesOnAsIfThereHadBeenNone) {
    TestLevel level(meadow);
    LevelMap& map = *level.map();
    Probe& probe = map.spawn<Probe>();
    int firings = 0;
    probe.addTimer(
        300ms, [&] { ++firings; }, 3);
    level.run(100ms);
    map.pauseGame();
    probe.steps.clear();
    level.run(5s);
    map.resumeGame();
    level.run(2 * frameTime);
    EXPECT_THAT(probe.steps, ElementsAre(0, toSeconds(frameTime)));

    // With the 100ms before the pause and the two frames after it, this ends one frame short of
    // 300ms. The next step makes the timer due; it then fires once a step, three times in all, and
    // the five paused seconds count for nothing.
    level.run(200ms - 3 * frameTime);
    for (const int expected : {1, 2, 3, 3}) {
        level.step();
        EXPECT_EQ(firings, expected);
    }

    // Eleven frames in one step would be about 0.18 seconds. The update is handed 0.016 instead,
    // so a hitch does not make things leap.
    level.system.frames += 10;
    level.step();
    EXPECT_FLOAT_EQ(probe.steps.back(), 0.016f);

    // The removal happens within the step, and the Ref then reads as empty.
    const Ref<Probe> ref = probe;
    probe.needRemove = true;
    level.step();
    EXPECT_FALSE(ref);
}

TEST(LevelMap, ThePlayersPauseAndTheLevelsOwnDoNotUndoEachOther) {
    TestLevel level(meadow);
    LevelMap& map = *level.map();
    // The player resumes while the level still holds, and then the level lets go while the player
    // still pauses. The loop runs only when neither stops it.
    map.pauseGame();
    map.setHeld(true);
    map.resumeGame();
    EXPECT_FALSE(map.loop.isRunning());
    map.pauseGame();
    map.setHeld(false);
    EXPECT_FALSE(map.loop.isRunning());
    map.resumeGame();
    EXPECT_TRUE(map.loop.isRunning());
}

TEST(LevelMap, BackgroundLayersFollowTheirShareOfTheCameraAndDimForAFever) {
    TestLevel level(meadow);
    LevelMap& map = *level.map();
    auto& woods = dynamic_cast<BgImage&>(map.bgGroup.child(map.bgGroup.numChildren() - 1));
    const Vec2 before = woods.localToContent();
    // No step is run, so checkBkgPos has to be called for the layers to follow. They move against
    // the camera: 100 to the right shifts the layer left by 100 times ratioX.
    map.camera().setLoc(map.camera().getLoc() + Vec2{100, -100});
    map.checkBkgPos();
    EXPECT_NEAR(woods.localToContent().x - before.x, -100 * woods.ratioX, 0.01);
    EXPECT_NEAR(woods.localToContent().y - before.y, 100 * woods.ratioY, 0.01);

    map.bkgPoint->setDark();
    EXPECT_EQ(woods.tint, Color::grey(0.3f));
    map.bkgPoint->setNormal();
    level.run(1s);
    EXPECT_EQ(woods.tint, white);
}

TEST(LevelMap, SceneryOffTheScreenIsNotDrawn) {
    // The snow is switched off so that its flakes do not enter the count.
    const auto verticesDrawn = [](std::string_view more) {
        TestLevel level(fmt::format("{}\n{}", meadow, more));
        level.map()->activeSnow(false);
        level.run(8s);
        return level.engine.buildDrawList().vertices().size();
    };
    EXPECT_EQ(verticesDrawn("row 300 valley_oak 1500 -110 3900 -110"),
              verticesDrawn("row 2 valley_oak 1500 -110 3900 -110"));
}

TEST(LevelMap, TheKeyboardTiltKeepsTheKeyThatIsStillHeld) {
    TestLevel level(meadow);
    const std::tuple<int, KeyPhase, float> presses[] = {{'A', KeyPhase::Down, -350},
                                                        {'D', KeyPhase::Down, 350},
                                                        {'A', KeyPhase::Up, 350},
                                                        {'D', KeyPhase::Up, 0}};
    for (const auto& [code, phase, speed] : presses) {
        level.engine.input.key.emit({.phase = phase, .nativeKeyCode = code});
        EXPECT_FLOAT_EQ(level.player().vx, speed);
    }
}

TEST(LifeBar, CountsStarsByTheirColourAndTurnsAHundredIntoALife) {
    TestLevel level(meadow);
    LifeBar& hud = level.hud();
    for (const int amount : {1, 3, 10, 5})
        hud.addCoin(amount);
    // The amounts add up to 19 but count as 10, so an amount stands for a kind of star and not for
    // a number.
    EXPECT_EQ(hud.numCoin(), 10);

    hud.setCoin(98);
    hud.addCoin(10);
    // Here the amount of 10 is worth 3: 98 + 3 is 101, of which a hundred become the fourth life
    // and 1 is left.
    EXPECT_EQ(std::pair(hud.numCoin(), hud.numLife()), std::pair(1, 4));
    EXPECT_EQ(level.game.userData.getData().numCoin, 1);
}

TEST(LifeBar, ALifeBeyondTheSixthRefillsHealthAndSkillsInstead) {
    TestLevel level(meadow, {.skills = {SkillKind::Roll}});
    LifeBar& hud = level.hud();
    for (int i = 0; i < 3; ++i)
        hud.addLifeQuick();
    level.run(2s);
    hud.changeLife(-60);
    level.game.userData.getMana(-1000);
    hud.addLife(level.player());
    // The refill comes with a delay: 3.3 seconds after the pickup health is still 40, and 150ms
    // later it is full.
    level.run(3300ms);
    EXPECT_EQ(hud.currentLife(), 40);
    level.run(150ms);
    EXPECT_EQ(std::pair(hud.numLife(), hud.currentLife()), std::pair(6, 100));
    EXPECT_EQ(level.game.userData.getSkills()[0].currentMana, 100);
}

TEST(LifeBar, TheBarShowsTheHealthThatIsLeft) {
    TestLevel level(meadow);
    level.map()->activeSnow(false);
    const Rect fill = level.hud().child(2).contentBounds();
    // With half the health left, the bar must be red at 40% of its width and no longer at 60%.
    const auto isRedAt = [&](float share) {
        const Color color = level.pixelAt({std::lerp(fill.left, fill.right, share), fill.center().y + 3});
        return color.r > 0.7f && color.g < 0.5f;
    };
    level.hud().changeLife(-50);
    level.run(8s);
    EXPECT_TRUE(isRedAt(0.4f));
    EXPECT_FALSE(isRedAt(0.6f));
}

} // namespace
} // namespace kipzo
