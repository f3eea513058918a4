/*
 * Plays whole level scenes through the events that interrupt them: pauses, suspends, deaths, stage
 * changes and visits to the world map or the menu. Most tests build a small stage from text, act
 * through touches, keys or direct calls on the player, let simulated time pass and read the result
 * from the HUD, the record or the popups. Times are chosen to fall just before or after a change,
 * so altering a delay in the game can shift what a check sees.
 */
#include "entities/markers/Portal.hpp"
#include "playtest/pilot/Screens.hpp"
#include "popups/AreaAtlases.hpp"
#include "popups/IngamePausePopup.hpp"
#include "popups/SceneNames.hpp"
#include "scenes/ControlButtons.hpp"
#include "scenes/IngameScene.hpp"
#include "scenes/SkillButtons.hpp"
#include "support/Hands.hpp"
#include "support/TestLevel.hpp"
#include "toolkit/ActionButton.hpp"

#include <gmock/gmock.h>

namespace kipzo {
namespace {

constexpr std::string_view meadow = "meadow -400..4000 -110";

ControlButtons& controlsOf(TestLevel& level) {
    return *level.levelScene()->groupControlButtons;
}

// The finger stays down for the whole run and is lifted where the button is then, so a moving
// button is still hit.
void hold(TestLevel& level, const DisplayObject& button, Millis time) {
    level.touch(TouchPhase::Began, button.localToContent());
    level.run(time);
    level.touch(TouchPhase::Ended, button.localToContent());
}

TEST(LevelScene, HoldsTheAtlasesOfItsOwnAreaAndTheWorldMapsOnlyWhileTheMapShows) {
    Playtest play;
    play.passStartUp();
    const auto isWorldLoaded = [&] {
        return play.game.textures.isLoaded("worldPreview0") ||
               play.game.textures.isLoaded("worldPreviewWithAnim");
    };
    // Forest comes twice in a row to cover a change of stage inside one area; the other steps
    // change the area.
    for (const char* stage : {"Forest 2", "Forest 1", "Desert 1", "ScorpionBoss 1"}) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(play.enterMap(stage));
        EXPECT_FALSE(isWorldLoaded());
        // Atlases of all areas are checked against this list, so one shared by two areas is
        // rightly expected while either is played.
        const auto own = areaAtlases(MapRecord::fromKey(stage).name);
        for (const Area& area : areas)
            for (const std::string_view atlas : areaAtlases(area.name))
                EXPECT_EQ(play.game.textures.isLoaded(atlas), std::ranges::find(own, atlas) != own.end())
                    << atlas;
    }

    // Back pauses, btnMap opens the map, back closes it and a last back resumes. The second visit
    // shows that the world atlases can be loaded again after being let go.
    for (int visit = 0; visit < 2; ++visit) {
        play.pressBack();
        press(play, "btnMap");
        play.run(2s);
        EXPECT_TRUE(isWorldLoaded());
        play.pressBack();
        play.run(2s);
        EXPECT_FALSE(isWorldLoaded());
        play.pressBack();
        play.run(1s);
    }
    EXPECT_TRUE(play.map()->isRunning());
}

TEST(LevelScene, LeftForTheMenuItsAreasAtlasesGoBeforeTheWorldMapsComeForPlay) {
    Playtest play;
    play.passStartUp();
    ASSERT_TRUE(play.enterMap("Forest 2"));
    play.pressBack();
    press(play, "btnMainMenu");
    ASSERT_TRUE(play.runUntil([&] { return play.engine.scenes.currentName() == sceneName::mainMenu; }, 10s));
    press(play, "btnPlay");
    // The short run looks at the moment just after the press, when the world preview is in and the
    // forest atlases must already be gone.
    play.run(100ms);
    EXPECT_TRUE(play.game.textures.isLoaded("worldPreview0"));
    for (const std::string_view atlas : areaAtlases("Forest"))
        EXPECT_FALSE(play.game.textures.isLoaded(atlas)) << atlas;
}

TEST(LevelScene, TheButtonTheBackKeyAndASuspendEachPauseAndTheBackKeyResumes) {
    TestLevel level(meadow);
    const Callback ways[] = {[&] { level.tap(*level.levelScene()->btnOption); }, [&] { level.pressBack(); },
                             [&] { level.suspend(), level.resume(); }};
    for (const Callback& pause : ways) {
        pause();
        // The height is read right after the pause and compared exactly, so even one further step
        // of movement would fail.
        const float y = level.player().y;
        level.run(1s);
        EXPECT_EQ(level.player().y, y);
        EXPECT_EQ(level.game.toolkit.showPopup.top(), level.levelScene()->ingamePopup.get());
        level.pressBack();
        level.run(1s);
        EXPECT_TRUE(level.map()->isRunning());
    }
}

TEST(LevelScene, ASuspendWhileTheIrisClosesDoesNotStrandThePlayer) {
    TestLevel level(fmt::format("{}\nportal 400 -110 nextMap=\"Garden 2\"", meadow), {.mapKey = "Garden 1"});
    // Blocked touches mark the stage change under way, and the suspend falls into it. The record
    // naming the next stage shows that the change still finished.
    ASSERT_TRUE(level.runUntil([&] { return level.game.toolkit.isTouchBlocked(); }, 10s));
    level.suspend();
    level.resume();
    level.run(2s);
    EXPECT_EQ(level.game.userData.getCurrentMap(), "Garden 2");
}

TEST(LevelScene, AFingerThatLeavesThePauseButtonDuringADeathDoesNotStrandThePlayer) {
    TestLevel level(meadow);
    // The position is taken before the death, so that the finger lifts at the very spot it went
    // down.
    const Vec2 button = level.levelScene()->btnOption->localToContent();
    level.touch(TouchPhase::Began, button);
    level.player().onDeath();
    level.run(100ms);
    level.touch(TouchPhase::Ended, button);
    EXPECT_TRUE(level.runUntil([&] { return level.hero() != nullptr; }, 10s));
}

TEST(LevelScene, APauseDuringAFeverEndsWithTheStagesMusic) {
    TestLevel level(meadow);
    const auto music = level.game.sounds.getCurrentBackgroundMusicName();
    level.player().activeFeverRolling({500, -300});
    // The first press pauses for 1 second; the second resumes and leaves 8 seconds for the fever
    // to run out.
    for (const Millis rest : {1s, 8s}) {
        level.pressBack();
        level.run(rest);
    }
    EXPECT_EQ(level.game.sounds.getCurrentBackgroundMusicName(), music);
}

TEST(LevelScene, TheLastDeathEndsTheGameAndReplayStartsTheAreaWithFreshLives) {
    TestLevel level(meadow);
    level.hud().setCoin(7);
    level.hud().addCoin(1);
    // Two deaths leave 2 and then 1 life, and the third ends the game.
    for (const int livesLeft : {2, 1}) {
        level.player().onDeath();
        level.runUntilHeroAppears();
        EXPECT_EQ(level.hud().numLife(), livesLeft);
    }
    level.player().onDeath();
    ASSERT_TRUE(level.runUntil([&] { return !level.game.toolkit.showPopup.empty(); }, 20s));
    // Loading reads the file again, so this shows that the lost game was saved, with -1 in place
    // of a life count.
    EXPECT_EQ(level.game.userData.loadData().numLife, -1);
    EXPECT_THAT(level.analytics, testing::Contains(AnalyticsEvent{"Gameover", "Valley 3", "Tolvane"}));

    level.run(5s);
    pilot::answerScreen(level);
    level.runUntilHeroAppears();
    EXPECT_EQ(level.map()->mapKey(), "Valley 1");
    // Lives start over at 4, but the 7 + 1 = 8 stars are kept.
    EXPECT_EQ(std::pair(level.hud().numLife(), level.hud().numCoin()), std::pair(4, 8));
    // The buttons made for the later stage still exist after the return to Valley 1 and are merely
    // hidden, whereas a scene entered there has no group at all.
    EXPECT_FALSE(controlsOf(level).dropDownButton.isVisible);
}

TEST(LevelScene, TheHoldButtonsComeWithTheStagesThatTeachThem) {
    TestLevel level(meadow, {.mapKey = "Valley 1"});
    EXPECT_FALSE(level.levelScene()->groupControlButtons);
    // The same scene moves on from stage to stage, so the group must appear in Valley 2 with one
    // button and gain the second in Valley 3.
    for (const auto& [key, hasPinwheel] : {std::pair{"Valley 2", false}, {"Valley 3", true}}) {
        level.levelScene()->gotoNextQuest(key);
        level.runUntilHeroAppears();
        EXPECT_TRUE(controlsOf(level).dropDownButton.isVisible);
        EXPECT_EQ(controlsOf(level).pinwheelButton.isVisible, hasPinwheel);
    }
    hold(level, controlsOf(level).dropDownButton, 2s);
    EXPECT_EQ(level.player().displayState(), "onGround");
}

TEST(LevelScene, TheManaBarLimitsTheGlideAndRefillsAfterARest) {
    // Heights grow downwards, so the spawn at -900 lies far above the ground at -110 and leaves
    // room for a long glide.
    TestLevel level(fmt::format("spawn 400 -900\n{}\npinwheel_lesson 400 0", meadow));
    ControlButtons& controls = controlsOf(level);
    level.step();
    // A press of 80 ms is too short to glide: the bar stays hidden and the lesson keeps its
    // highlight.
    hold(level, controls.pinwheelButton, 80ms);
    level.run(100ms);
    EXPECT_TRUE(controls.isHighlighting());
    EXPECT_FALSE(level.player().inPinwheelUsing || controls.manabar.isVisible);

    level.touch(TouchPhase::Began, controls.pinwheelButton.localToContent());
    // The glide still lasts at 1600 ms and is over at 1700 ms, although the finger is still down.
    level.run(1600ms);
    EXPECT_TRUE(level.player().inPinwheelUsing);
    EXPECT_FALSE(controls.isHighlighting());
    level.run(100ms);
    EXPECT_FALSE(level.player().inPinwheelUsing);

    level.touch(TouchPhase::Ended, controls.pinwheelButton.localToContent());
    // The refill waits for a rest: 2950 ms after the release the mana is still 0, and 2600 ms
    // later it is back at 100. The bar then hides within 300 ms.
    level.run(2950ms);
    EXPECT_EQ(controls.manabar.currentMana(), 0);
    level.run(2600ms);
    EXPECT_EQ(controls.manabar.currentMana(), 100);
    level.run(300ms);
    EXPECT_FALSE(controls.manabar.isVisible);
}

TEST(LevelScene, ThePinwheelLessonLastsIntoTheNextStageUnlessThatOneComesBeforeTheButtons) {
    // Valley2 1 has the pinwheel button, so its highlight carries over; Valley 1 comes before the
    // buttons, and the lesson ends there.
    for (const auto& [next, lasts] : {std::pair{"Valley2 1", true}, {"Valley 1", false}}) {
        SCOPED_TRACE(next);
        TestLevel level(fmt::format("{}\npinwheel_lesson 400 0", meadow));
        level.step();
        ASSERT_TRUE(controlsOf(level).isHighlighting());
        level.levelScene()->gotoNextQuest(next);
        level.runUntilHeroAppears();
        EXPECT_EQ(controlsOf(level).isHighlighting(), lasts);
    }
}

TEST(LevelScene, UsingASkillEmptiesBothAndOnlyAFullOneCanBeUsed) {
    TestLevel level(meadow, {.skills = {SkillKind::Roll, SkillKind::Foot}});
    const auto& buttons = dynamic_cast<IngameScene&>(*level.levelScene()).groupSkillBtn->tableButtons();
    level.tap(*buttons[1].button);
    level.run(300ms);
    EXPECT_TRUE(level.player().isSlamming());
    EXPECT_FALSE(buttons[0].glow || buttons[1].glow);

    // The slam gets time to end first, so that a skill seen after the next tap could come only
    // from that tap.
    level.run(4s);
    level.game.userData.getMana(90);
    level.tap(*buttons[0].button);
    level.run(300ms);
    EXPECT_FALSE(level.player().isInSkill());
    EXPECT_FLOAT_EQ(buttons[0].button->alpha, 0.95f);
    // 90 was not enough, and 90 + 10 reaches the 100 needed; the button is ready at once, with no
    // time run.
    level.game.userData.getMana(10);
    EXPECT_TRUE(buttons[0].glow && buttons[0].button->isEnabled());
}

TEST(TutorialScene, TheBackKeyDoesNotReopenAPausePopupThatIsClosing) {
    TestLevel level(std::string(meadow) + "\nmini_portal 2000 -260 checkpointName=far name movePortal\n"
                                          "arrival 3000 -400 name far\nportal 3500 -110 nextMap=\"Valley 1\"",
                    {.mapKey = "Tutorial 1"});
    // The first press opens the popup and the second starts to close it. Only 50 ms later the
    // third arrives while it is still closing and has to be ignored, or the map would end up
    // paused again.
    for (const Millis rest : {1000ms, 50ms, 1000ms}) {
        level.pressBack();
        level.run(rest);
    }
    EXPECT_TRUE(level.map()->isRunning());
    EXPECT_TRUE(level.game.toolkit.showPopup.empty());
}

TEST(TutorialScene, StartsWithFiftyStarsAndAWoundAndASuspendDoesNotPauseIt) {
    Playtest playtest;
    ASSERT_TRUE(playtest.enterMap("Tutorial 1"));
    EXPECT_EQ(playtest.map()->lifeBar->numCoin(), 50);
    EXPECT_EQ(playtest.map()->lifeBar->currentLife(), 70);
    EXPECT_FALSE(Portal::of(*playtest.map())->isActive());
    playtest.suspend();
    // No popup object exists after the suspend, so nothing was opened, not even for a moment
    // before closing.
    EXPECT_FALSE(playtest.levelScene()->ingamePopup);
}

} // namespace
} // namespace kipzo
