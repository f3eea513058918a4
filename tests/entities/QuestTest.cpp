/*
 * Plays whole levels in simulated time and checks how a talk with a quest giver opens, types its
 * text, is accepted and leads out of the level. A test builds its level from giver() lines and,
 * where the words matter, adds the dialog's JSON before the hero is dropped, because the talk
 * starts on contact. Results are read back from the display tree and from the saved user data.
 * talkTo() has to come before accept(), which uses the open dialog's buttons straight away.
 */
#include "engine/Text.hpp"
#include "popups/SceneNames.hpp"
#include "popups/dialog/Dialog.hpp"
#include "popups/dialog/TypewriterText.hpp"
#include "scenes/ControlButtons.hpp"
#include "scenes/LevelScene.hpp"
#include "support/HeroLevel.hpp"
#include "toolkit/ActionButton.hpp"
#include "toolkit/Button.hpp"

namespace kipzo {
namespace {

using testing::ElementsAre;

/// Every T in the tree, from the back to the front.
template <class T>
std::vector<T*> findAll(DisplayObject& root) {
    // A match ends the search on that branch, so a T nested inside another T is not reported.
    if (T* found = dynamic_cast<T*>(&root))
        return {found};
    std::vector<T*> all;
    // Objects that are neither a T nor a Group add nothing, so a tree without a match gives an
    // empty list rather than a null entry.
    if (auto* group = dynamic_cast<Group*>(&root))
        for (std::size_t i = 0; i < group->numChildren(); ++i)
            std::ranges::copy(findAll<T>(group->child(i)), std::back_inserter(all));
    return all;
}

class QuestLevel : public HeroLevel {
public:
    using HeroLevel::HeroLevel;

    // Searches the stage anew on each call, so null means that no dialog is on display at this
    // moment. The tests wait on it both for the opening and for the closing, and a pointer kept
    // from an earlier call may outlive its dialog.
    Dialog* dialog() {
        const auto dialogs = findAll<Dialog>(engine.stage);
        return dialogs.empty() ? nullptr : dialogs.front();
    }

    /// The rows of the left speaker, then those of the right.
    std::vector<std::string> rows() {
        std::vector<std::string> rows;
        // The search is nested so that only a Text beneath a typewriter counts; other texts on the
        // stage are left out.
        for (TypewriterText* text : findAll<TypewriterText>(engine.stage))
            for (const Text* row : findAll<Text>(*text))
                rows.push_back(row->text());
        return rows;
    }

    // Needs a giver placed at x that is ready to talk. The hero falls onto it from above, as y
    // grows downwards.
    void talkTo(float x) {
        dropHero({x, -400});
        await([this] { return dialog(); });
    }

    /// For a dialog whose typing needs no tap.
    void accept() {
        // Only the last step of a talk shows btnGo, so a dialog with several entries must have
        // been tapped through before this is called. The tap follows 350 ms after the button
        // appears, and the dialog then has 800 ms to go.
        await([this] { return dialog()->btnGo->isVisible; });
        run(350ms);
        tap(*dialog()->btnGo);
        await([this] { return !dialog(); }, 800ms);
    }
};

// Makes one line of level data and copies the placement unchanged, so that may carry attributes of
// its own, such as hidden or isSubNpc=True. With "elder 1000 -180" and "Garden 1" the line starts
// with elder 1000 -180 and its quoted value holds nextMap-Garden 1. The line break at the end lets
// another object be appended directly.
std::string giver(std::string_view placement, std::string_view nextMap) {
    return fmt::format("{} dialogData=\"textFile-test.json*nextMap-{}*char1-kipzo_portrait.png*"
                       "char2-elder_portrait.png\"\n",
                       placement, nextMap);
}

// The file name has to agree with the textFile entry in giver(), or the giver would ask for
// another file than the one a test adds.
constexpr const char* dialogFile = "MapData/dialogData/test.json";
// This line names no destination. In the sub-quest test the portal leads to the nextMap of the
// giver that opened it.
const std::string closedPortal = "portal 2600 -110\n";

TEST(Dialog, ATapCompletesAnEntryThenMovesOnButCannotHurryTheLast) {
    QuestLevel level(giver("elder 1000 -180", "Garden 1") + closedPortal);
    level.addResource(dialogFile, R"([{"char": 2, "content": ["Good morning, little one.", "Lovely day."]},
                                      {"char": 2, "content": ["Off you go."]},
                                      {"char": 1, "content": ["I shall find the bells, all three."]}])");
    const auto tapAndWait = [&](Millis time) {
        level.tap({400, 260});
        level.run(time);
    };
    level.talkTo(1000);
    level.await([&] { return !level.rows().empty(); });
    level.run(300ms);
    // Fifteen characters after 300 ms come to about 20 ms each. The second line has no row yet,
    // because it waits for the first.
    EXPECT_THAT(level.rows(), ElementsAre("Good morning, l"));
    // Two taps only 100 ms apart leave this entry on display, complete. It takes the later tap
    // below to move on.
    tapAndWait(100ms);
    tapAndWait(1s);
    EXPECT_THAT(level.rows(), ElementsAre("Good morning, little one.", "Lovely day."));

    tapAndWait(1100ms);
    EXPECT_THAT(level.rows(), ElementsAre("Off you go."));
    tapAndWait(1500ms);
    tapAndWait(20ms);
    // The last entry has 34 characters, so fewer than 20 just after a tap prove that the tap did
    // not complete it. The elder's row stays while the other speaker types, and comes second
    // because rows() lists the left speaker first.
    EXPECT_THAT(level.rows(), ElementsAre(testing::SizeIs(testing::Lt(20)), "Off you go."));
    EXPECT_FALSE(level.dialog()->btnNext->isVisible);
    level.accept();
    EXPECT_TRUE(level.map()->isRunning());
}

TEST(Dialog, TypesWholeCharactersAndCanBeSkipped) {
    QuestLevel level(giver("elder 1000 -180", "Garden 1") + closedPortal);
    // In UTF-8 the first character takes two bytes and the second three, so typing byte by byte
    // would show broken rows in between.
    level.addResource(dialogFile, R"([{"char": 1, "content": ["é…a"]}, {"char": 2, "content": ["Quite."]}])");
    level.talkTo(1000);
    std::set<std::string> seen;
    // The condition doubles as a probe: it runs again as time passes and gathers every row it sees
    // on the way to the full text.
    level.await([&] {
        for (const std::string& row : level.rows())
            seen.insert(row);
        return seen.contains("é…a");
    });
    // A std::set sorts a prefix before the longer string, so this order is also the order of
    // typing. One half-typed character would add a further element and fail the match.
    EXPECT_THAT(seen, ElementsAre("", "é", "é…", "é…a"));

    level.run(600ms);
    level.tap(*level.dialog()->btnSkip);
    level.await([&] { return !level.dialog(); }, 1s);
    EXPECT_FALSE(level.game.toolkit.isTouchBlocked());
    level.dropHero({1500, -300});
    level.expectOrdinaryHero();
}

TEST(Dialog, TheConfirmingKeysTapItAndTakeOverFromAHeldGlide) {
    QuestLevel level(giver("elder 1000 -180", "Garden 1") + closedPortal);
    level.addResource(dialogFile, R"([{"char": 2, "content": ["Good morning, little one.", "Lovely day."]},
                                      {"char": 1, "content": ["Off I go."]}])");
    const ActionHoldButton& pinwheel = level.levelScene()->groupControlButtons->pinwheelButton;
    const auto confirm = [&](const char* key, Millis time) {
        level.key(key, true);
        level.key(key, false);
        level.run(time);
    };
    // Without a dialog, space works the pinwheel. It is held down into the talk to see who lets go
    // of it.
    level.key("space", true);
    ASSERT_TRUE(pinwheel.isPressing());
    level.talkTo(1000);
    // The key is still down here, so it is the dialog's opening that has ended the glide.
    EXPECT_FALSE(pinwheel.isPressing());
    level.key("space", false);

    level.await([&] { return !level.rows().empty(); });
    level.run(300ms);
    confirm("keypad enter", 400ms);
    EXPECT_THAT(level.rows(), ElementsAre("Good morning, little one.", "Lovely day."));
    confirm("space", 1500ms);
    EXPECT_THAT(level.rows(), ElementsAre("Off I go.", "Good morning, little one.", "Lovely day."));
    EXPECT_FALSE(pinwheel.isPressing());

    level.await([&] { return level.dialog()->btnGo->isVisible; });
    level.run(350ms);
    // Together with keypad enter and space above, this is the third key that confirms.
    confirm("return", 100ms);
    // The dialog must still be there 100 ms after the key, while its button has already gone back
    // to its normal look.
    EXPECT_EQ(level.dialog()->btnGo->displayState(), "normal");
    level.await([&] { return !level.dialog(); }, 1500ms);
    EXPECT_TRUE(level.map()->isRunning());
}

TEST(Dialog, AMissingOrMalformedFileCanStillBeAccepted) {
    // The cases fail at different depths: a list without entries, JSON that breaks off, an object
    // instead of a list, an entry that is a number, and an entry with no speaker whose content is
    // not a list.
    for (const std::string_view file :
         {"", "[]", "[{", R"({"char": 1})", "[7]", R"([{"content": "words"}])"}) {
        SCOPED_TRACE(file);
        QuestLevel level(giver("elder 1000 -180", "Garden 1") + closedPortal);
        // An empty case adds no resource, so the file that the giver names does not exist.
        if (!file.empty())
            level.addResource(dialogFile, file);
        level.talkTo(1000);
        level.accept();
        EXPECT_TRUE(level.map()->isRunning());
    }
}

TEST(QuestGiver, TalksToNoInvulnerableHero) {
    QuestLevel level(giver("elder 1000 -180", "Garden 1") + closedPortal);
    // Five seconds outlast the three that are watched below, so the protection cannot run out
    // during the check.
    level.player().makeInvulnerable(5s);
    level.dropHero({1000, -400});
    EXPECT_FALSE(level.runUntil([&] { return level.player().isDisabled; }, 3s));
}

TEST(QuestGiver, GroundThatIsTouchedInTheSameStepDoesNotBounceTheHeroAway) {
    QuestLevel level(giver("elder 1000 -180 name elder", "Garden 1") +
                     "grass_ledge 800..1200 -400 name ledge");
    Player& hero = level.player();
    level.dropHero({1000, -700});
    level.run(100ms);
    // Both contacts are handed over directly with no time between them, the elder's first, so the
    // ledge has the last word in that step.
    for (const char* name : {"elder", "ledge"})
        level.named(name).collision({ContactPhase::Began, hero, 1, ELEMENT_FEET});
    level.await([&] { return level.dialog(); });
    // Landing on the ledge must not replace the state that the elder has just set.
    EXPECT_EQ(hero.displayState(), "portal");
    EXPECT_TRUE(hero.isDisableControl);
}

TEST(QuestGiver, AQuestItemMayNotOpenAPortalThatOnlyItWouldGiveADestination) {
    // The error must come from the constructor, before play begins. The portal line names no map;
    // only the giver's line does.
    EXPECT_THROW(
        QuestLevel(giver("elder 1000 -180", "Garden 1") + "portal 2000 -110\napple 1500 -300 request_num=1"),
        Error);
}

TEST(QuestGiver, ASubQuestWakesTheNextWhoOpensThePortal) {
    QuestLevel level(giver("gardener 1000 -180 isSubNpc=True backgroundMusic=bgm3", "Forest 1") +
                     giver("elder 1800 -180 hidden name elder", "Garden 1") + closedPortal);
    const auto stageMusic = level.game.sounds.getCurrentBackgroundMusicName();
    level.dropHero({1800, -400});
    // A hidden giver must ignore the hero; the same elder answers further down, once the
    // gardener's quest has been accepted.
    EXPECT_FALSE(level.runUntil([&] { return level.player().isDisabled; }, 2s));

    level.talkTo(1000);
    // The hero is moved to stand 100 to the left of the giver, here at 900 for a giver at 1000.
    EXPECT_LT((level.player().position() - Vec2{900, -200}).length(), 0.1f);
    EXPECT_FALSE(level.map()->isRunning());
    EXPECT_EQ(level.game.sounds.getCurrentBackgroundMusicName(), "bgm3");
    level.accept();
    EXPECT_EQ(level.game.sounds.getCurrentBackgroundMusicName(), stageMusic);
    EXPECT_TRUE(level.named("elder").isVisible);

    level.talkTo(1800);
    level.accept();
    level.dropHero({2600, -300});
    // The portal follows the elder's nextMap; the gardener's Forest 1 is not used.
    level.await([&] { return level.game.userData.getCurrentMap() == "Garden 1"; });
}

TEST(QuestGiver, APresentShowersStarsAndTheExitKeepsThem) {
    // The value in the data is not the count to expect: 5 ends as 99 stars, and a word in place of
    // a number gives none.
    for (const auto& [data, stars] : {std::pair{"coinAmount=5", 99}, {"coinAmount=many", 0}}) {
        QuestLevel level(
            giver(fmt::format("elder 1000 -180 present=present_stars_spine {}", data), "Garden 1"));
        level.talkTo(1000);
        level.accept();
        level.tap(*level.levelScene()->btnOption);
        level.run(4300ms);
        EXPECT_FALSE(level.map()->isHeld()) << "the present covers the pause button";
        EXPECT_FALSE(level.heard("u22"));
        level.await([&] { return level.game.userData.getCurrentMap() == "Garden 1"; }, 2s);
        EXPECT_EQ(level.game.userData.getData().numCoin, stars);
    }
}

TEST(QuestGiver, TheExitDependsOnTheNextMapAndOnWhetherTheGameIsCompleted) {
    struct Case {
        const char* placement;
        const char* nextMap;
        bool isCompleted;
        std::string_view scene;
        bool asksForRating = false;
    };
    // The last two cases differ only in isCompleted: the same next map leads to the boss at first,
    // but to level selection once the game is completed.
    const Case cases[] = {
        {"elder 1000 -180", "BossPumpkin 1", false, sceneName::pumpkinBoss},
        {"elder 1000 -180 isLevelComplete=True", "Village2 1", true, sceneName::selectLevel, true},
        {"elder_at_arena 1000 -180", "ScorpionBoss 1", false, sceneName::scorpionBoss, true},
        {"elder_at_arena 1000 -180", "GiantFrogBoss 1", false, sceneName::giantFrogBoss},
        {"elder_at_arena 1000 -180", "GiantFrogBoss 1", true, sceneName::selectLevel}};
    for (const auto& [placement, nextMap, isCompleted, scene, asksForRating] : cases) {
        SCOPED_TRACE(placement);
        QuestLevel level(giver(placement, nextMap));
        // An empty scene takes the target's name, so the test sees where the exit leads without
        // playing what is there.
        level.engine.scenes.add(std::string(scene), [&] { return std::make_unique<Scene>(level.engine); });
        level.game.userData.getData().isCompleted = isCompleted;
        level.talkTo(1000);
        level.accept();
        if (asksForRating)
            level.closeRateReminder();
        bool wasWorldLoaded = false;
        level.await(
            [&] {
                // Latched with |= because the texture may be loaded at any poll before the map
                // goes, and a single look afterwards would not show when.
                wasWorldLoaded |= level.game.textures.isLoaded("worldPreview0");
                return !level.map();
            },
            2s);
        EXPECT_EQ(level.engine.scenes.currentName(), scene);
        EXPECT_EQ(wasWorldLoaded, scene == sceneName::selectLevel) << "decoded while the iris closes";
        if (!isCompleted) {
            EXPECT_EQ(level.game.userData.getCurrentMap(), nextMap);
        }
    }
}

TEST(QuestGiver, TheOneBeforeABossSpeaksFromAfar) {
    QuestLevel level(giver("elder_at_arena 1200 -180", "GiantFrogBoss 1"));
    // The hero walks up to the giver instead of being dropped on it, so the distance at which the
    // talk starts can be measured.
    level.tilt = HeroLevel::fullRight;
    level.await([&] { return level.dialog(); });
    // On a screen 1000 wide the distance is 300, which puts the hero at about 900.
    EXPECT_NEAR(1200 - level.player().x, 0.3f * level.engine.screen.actualWidth, 12);
}

} // namespace
} // namespace kipzo
