/*
 * Checks what the hero gains from pickups, how quest items open a portal or end a level, and how
 * the magnet, shield and cloud behave around the hero. Each test writes a stage, drops the hero
 * onto an item and compares counters, scenes or positions after some level time. Quest items are
 * followed all the way from the stage into their slot on the HUD and on to the saved progress.
 * Followers and maps are held by Ref, which turns false once the object is gone.
 */
#include "entities/pickups/Coin.hpp"
#include "entities/pickups/PotionItem.hpp"
#include "level/QuestSlot.hpp"
#include "level/hero/Followers.hpp"
#include "popups/SceneNames.hpp"
#include "support/HeroLevel.hpp"

namespace kipzo {
namespace {

TEST(Pickups, EachIsTakenOnceAndGivesWhatItIsWorth) {
    struct Case {
        std::string stage;
        // Left empty for items that the stage text places itself.
        std::function<void(LevelMap&)> drop;
        int stars, mana, health, lives;
    };
    // Between the torso and the feet of a hero dropped at 1000 -400, so that both touch it at once.
    static constexpr Vec2 place{1000, -365};
    // The lambdas capture nothing and can still use place because it is static.
    const Case cases[] = {
        {"star 1000 -365", {}, 1, 1, 0, 0},
        {"blue_star 1000 -365", {}, 1, 3, 0, 0},
        {"potion 1000 -365", {}, 0, 30, 30, 0},
        {"life 1000 -365", {}, 0, 0, 0, 1},
        {"", [](LevelMap& map) { map.spawn<Coin>(place, Coin::redAmount); }, 3, 10, 0, 0},
        {"", [](LevelMap& map) { map.spawn<PotionItem>(place, 50); }, 0, 50, 50, 0},
        {"entity chest TreasureBox\nchest 1000 -365", {}, 0, 0, 0, 0},
    };
    for (const Case& pickup : cases) {
        SCOPED_TRACE(pickup.stage);
        HeroLevel level(pickup.stage, {.skills = {SkillKind::Roll}});
        // Mana and health are drawn down first, since a full bar would hide a gain. Health is left
        // at 10, so a potion of 30 must end at 40. The mana is read from the skill given to the
        // level above.
        level.game.userData.getMana(-100);
        level.hud().changeLife(-90);
        const int lives = level.hud().numLife();
        if (pickup.drop)
            pickup.drop(*level.map());
        level.dropHero({1000, -400});
        level.run(4s);
        // If the torso's and the feet's contact both counted, a star would show 2 here.
        EXPECT_EQ(level.hud().numCoin(), pickup.stars);
        EXPECT_EQ(level.game.userData.getSkills().front().currentMana, pickup.mana);
        EXPECT_EQ(level.health(), 10 + pickup.health);
        EXPECT_EQ(level.hud().numLife(), lives + pickup.lives);
    }
}

TEST(Pickups, AFeverItemStartsNoMoveDuringASkillAndComesBackAfterTwentySeconds) {
    HeroLevel level("fever_roll 1000 -600 name item");
    const Entity& item = level.named("item");
    level.dropHero({1000, -400});
    // The skill is under way when the hero reaches the item, so the item is used up but its move
    // must not start.
    level.player().activeSkill("foot");
    level.await([&] { return !item.isVisible; });
    EXPECT_EQ(level.counted(Achievement::FEVER_HABIT), 0);

    // Counted from the pickup, 19.9 seconds fall just short of the return and 21.1 are past it.
    level.run(19900ms);
    EXPECT_FALSE(item.isVisible);
    level.run(1200ms);
    // Taken without a skill under way, the returned item starts its roll and counts for the
    // achievement.
    level.dropHero({1000, -600});
    level.await([&] { return level.player().inSkillUsing == Player::Skill::Roll; });
    EXPECT_EQ(level.counted(Achievement::FEVER_HABIT), 1);
}

TEST(Pickups, TheLastQuestItemOpensThePortal) {
    HeroLevel level("apple 1000 -400 request_num=2\napple 1400 -400 request_num=2\npear 1800 -400\n"
                    "portal 2600 -110 noActive=True nextMap=\"Garden 2\"");
    // Reports whether the portal's sound has been heard after a visit of 2.5 seconds.
    const auto visitPortal = [&] {
        level.dropHero({2600, -300});
        level.run(2500ms);
        return level.heard("u35");
    };
    // The portal is tried with none, one and two of the three items collected, and must stay shut
    // each time.
    for (const float x : {1000.f, 1400.f, 1800.f}) {
        EXPECT_FALSE(visitPortal());
        level.dropHero({x, -400});
        level.run(500ms);
    }
    EXPECT_TRUE(visitPortal());
}

TEST(Pickups, AQuestItemSettlesInItsSlotAtItsOwnScale) {
    // The map's scale shrinks every item of a level, and a stage may draw one larger still.
    for (const auto& [placing, share] : {std::pair{"", 0.65f * 0.7f}, {" scale 2", 0.65f * 1.4f}}) {
        SCOPED_TRACE(placing);
        // The shut portal keeps the level going: without one, the last quest item would end it
        // before the slot is measured.
        HeroLevel level(
            fmt::format("apple 1000 -400{}\nportal 2600 -110 noActive=True nextMap=\"Garden 2\"", placing));
        const Ref<Entity> item = level.map()->tableItems.at(0);
        level.dropHero({1000, -400});
        level.run(1s);
        const QuestSlot& slot = *level.map()->tableQuestItem.at(item->name);
        ASSERT_EQ(item->parent(), &slot);
        const Rect bar = slot.child(0).contentBounds();
        const Rect fitted = item->contentBounds();
        // The two are compared in screen units, because the item now hangs in the slot and no
        // longer in the map. The tighter of the two directions decides.
        EXPECT_NEAR(std::max(fitted.width() / bar.width(), fitted.height() / bar.height()), share, 0.02f);
    }
}

TEST(Pickups, WithoutAPortalTheLastQuestItemEndsTheLevel) {
    struct Case {
        std::string nextMap;
        bool wasCompleted;
        std::string_view scene;
    };
    // The last stage leads to the outro the first time and to the level selection if the game was
    // completed before.
    const Case cases[] = {{"Valley2 1", false, sceneName::ingame},
                          {"CompleteGame 1", false, sceneName::outro},
                          {"CompleteGame 1", true, sceneName::selectLevel}};
    for (const auto& [nextMap, wasCompleted, scene] : cases) {
        SCOPED_TRACE(scene);
        HeroLevel level(fmt::format("sun_bell 1000 -400 nextMap=\"{}\"", nextMap));
        // A bare scene takes the destination's name, so the exit can be followed without building
        // the real one.
        level.engine.scenes.add(std::string(scene), [&] { return std::make_unique<Scene>(level.engine); });
        level.game.userData.getData().isCompleted = wasCompleted;
        // A rating popup would hold up the exit.
        level.game.rateReminder.disableReminder();
        const Ref<LevelMap> map = level.map();
        level.engine.debugMode = true;
        level.dropHero({1000, -400});
        level.run(100ms);
        // The progress is stored right at the pickup, long before the scene changes.
        EXPECT_EQ(level.game.userData.getCurrentMap(), nextMap);
        // The exit does not depend on the hero.
        level.player().onDeath();

        bool wasWorldLoaded = false;
        level.await(
            [&] {
                // The texture is looked at before the map, so that the last poll counts too.
                wasWorldLoaded |= level.game.textures.isLoaded("worldPreview0");
                return !map;
            },
            3s);
        EXPECT_EQ(level.engine.scenes.currentName(), scene);
        EXPECT_EQ(wasWorldLoaded, scene == sceneName::selectLevel) << "decoded while the iris closes";
        // The flag is set on the way to the outro, kept for the selection and left unset on the
        // way to a normal stage.
        EXPECT_EQ(level.game.userData.getIsCompleted(), scene != sceneName::ingame);
        EXPECT_THAT(level.system.log, testing::Contains("set disable touch\ttrue\tQuest item"));
    }
}

TEST(Followers, TheMagnetDrawsInWhatItTouches) {
    HeroLevel level("star 650 -300\nstar 900 -300");
    const Ref<PlayerMagnet> magnet = giveFollower<PlayerMagnet>(level.player(), 300.f);
    level.run(4s);
    // The nearer star comes in while the one at 900 stays out of reach.
    EXPECT_EQ(level.hud().numCoin(), 1);
    magnet->removeMagnet();
    // The magnet is gone by the next step.
    level.step();
    EXPECT_FALSE(magnet);
}

TEST(Followers, TheShieldGoesWithTheHeroAndTheCloudStaysBelowIt) {
    HeroLevel level;
    const Ref<PlayerShield> shield = giveFollower<PlayerShield>(level.player());
    const Ref<PlayerCloud> cloud = giveFollower<PlayerCloud>(level.player());
    level.tilt = HeroLevel::fullRight;
    level.run(1s);
    EXPECT_EQ(shield->position(), level.player().position());
    // The cloud follows the hero's x and keeps its own height.
    EXPECT_EQ(cloud->position(), (Vec2{level.player().x, -7}));

    cloud->removeCloud();
    level.run(550ms);
    EXPECT_FALSE(cloud);
    level.player().onDeath();
    level.run(50ms);
    // The shield ends with the hero's death, without being removed by hand.
    EXPECT_FALSE(shield);
}

} // namespace
} // namespace kipzo
