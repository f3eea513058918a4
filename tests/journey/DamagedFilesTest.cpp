/*
 * Gives readers randomly damaged saves, levels, skeletons, layouts, frame tables and dialogs, and
 * uses what they return. Each test passes an intact text to tryMutationsOf, which hands first that
 * text and then its damaged versions to a callback that loads, updates or draws the result. One
 * TestLevel serves all the versions within a test, so a callback takes its objects off the stage
 * again. The last test stands apart: it kills a saving process at random moments and reads what is
 * on the disk.
 */
#include "entities/EntityTable.hpp"
#include "level/ParseXmlData.hpp"
#include "popups/dialog/Dialog.hpp"
#include "support/Effort.hpp"
#include "support/TestLevel.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace kipzo {
namespace {

/// Damages a text as a disk or a hand might, and mostly where it still parses afterwards: in a whole value.
std::string mutated(std::string text, Random& random) {
    // Values of the wrong type, extreme numbers, one more than a signed 32-bit integer holds, a
    // path that climbs out of its folder, and a byte that is never valid in UTF-8.
    static const std::string values[] = {
        "0",    "-1", "1",  "0.5",   "1e30", "-1e30", "1e-30",    "2147483648", "99999",   "null",
        "true", "[]", "{}", "[[1]]", "\"\"", "\"x\"", "\"root\"", "\"../..\"",  "\"\xff\""};
    // Stops early when a change has erased everything, since an empty text has no position to
    // pick.
    for (int changes = random.integer(1, 3); changes > 0 && !text.empty(); --changes) {
        const auto anywhere = [&] {
            return static_cast<std::size_t>(random.integer(0, static_cast<int>(text.size()) - 1));
        };
        const std::size_t at = anywhere();
        // Where no digit or quote follows, the position becomes the end of the text, and the cases
        // below append there instead of failing on npos.
        const std::size_t number = std::min(text.find_first_of("-0123456789", at), text.size());
        const std::size_t quote = std::min(text.find('"', at), text.size());
        const auto endOf = [&](std::size_t found) { return std::min(found, text.size()); };
        // 4 and 5 replace a quoted string and 6 to 9 a number, so six changes in ten put in a
        // whole value.
        switch (random.integer(0, 9)) {
        case 0: text[at] = static_cast<char>(random.integer(0, 255)); break;
        case 1: text.erase(at, random.integer(1, 200)); break;
        case 2: text.insert(at, text.substr(anywhere(), random.integer(1, 200))); break;
        case 3: text.insert(endOf(quote + 1), "x"); break;
        case 4:
        // Replaces the string with both its quotes: in {"a":5}, searched from 0, the quotes are at
        // 1 and 3 and three characters go. Without a closing quote the count runs one past the
        // end, which replace cuts short.
        case 5: text.replace(quote, endOf(text.find('"', quote + 1)) + 1 - quote, random.pick(values)); break;
        default:
            // Takes the whole number, sign and fraction included, so -1.5 goes as one piece.
            text.replace(number, endOf(text.find_first_not_of("-.0123456789", number)) - number,
                         random.pick(values));
        }
    }
    return text;
}

/// A reader passes by throwing an Error or by giving a result that can be used. Any other exception fails the
/// test, and the sanitizers see to the rest.
struct DamagedFiles : testing::Test {
    void tryMutationsOf(const std::string& original, const std::function<void(const std::string&)>& use) {
        // Runs outside the try, so a reader that rejects the intact text fails the test instead of
        // passing as a proper refusal.
        use(original);
        Random random;
        for (int i = 0; i < 200 * effort(); ++i) {
            const std::string text = mutated(original, random);
            try {
                use(text);
            } catch (const Error& error) {
                // Refusing a text is fine, but the Error has to say something.
                ASSERT_STRNE(error.what(), "");
            } catch (const std::exception& error) {
                FAIL() << error.what() << "\n" << text.substr(0, 4000);
            }
            // Follows a refused text as well, so the engine must keep running after a load that
            // was broken off halfway.
            level.engine.step();
        }
    }

    std::string resource(const std::string& name) const { return level.engine.files.read(name).value(); }

    void drawAndRemove(std::unique_ptr<DisplayObject> object) {
        // Ownership goes to the stage, so from here the object is reached through the reference
        // that insert returns.
        DisplayObject& shown = level.engine.stage.insert(std::move(object));
        level.engine.buildDrawList();
        shown.remove();
    }

    TestLevel level{"meadow -400..900 -110"};
    Game& game = level.game;
};

TEST_F(DamagedFiles, Saves) {
    // Puts a skill, an item and an achievement into the save, so that the damage has those entries
    // to hit too.
    game.userData.addSkill(SkillKind::Roll);
    game.userData.addItem("bell");
    game.progress.achievements.checkAchievement(Achievement::CRUSHER);
    game.userData.saveData();
    const std::string envelope =
        level.engine.files.read(UserDataUtility::fileName, Directory::Documents).value();
    const std::string setAside = fmt::format("{}.damaged", UserDataUtility::fileName);
    // Damages the file as saved, and also the bare record without its envelope, so that changes
    // fall directly on the record's own fields.
    for (const std::string& original : {envelope, game.userData.getData().toJson().dump()})
        tryMutationsOf(original, [&](const std::string& text) {
            // Clears away the copy set aside in an earlier round, so that each text starts from
            // the same files.
            level.engine.files.remove(setAside);
            ASSERT_TRUE(level.engine.files.write(UserDataUtility::fileName, text));
            const UserData& record = game.userData.loadData();
            // Whatever was loaded must come through saving and loading unchanged, and the current
            // map must be one that can be entered or the mark of a finished journey.
            ASSERT_EQ(UserData::fromJson(record.toJson()), record) << text;
            ASSERT_TRUE(record.currentMap.exists() || record.currentMap.name == completeGameArea) << text;
        });
}

TEST_F(DamagedFiles, Levels) {
    const std::string stage =
        compileStage("island 600 -200\n snail 0 0\n star 0 -90\n potion 50 -90\n valley_bush 0 0\n"
                     "raft 900 -200\nblossom 1200 -200\ncloud 1500 -200\nbee 1700 -300\n"
                     "checkpoint 700 -200\nportal 2000 -200 nextMap=\"Valley 2\"");
    LevelMap& map = *level.map();
    map.pauseGame();
    tryMutationsOf(stage, [&](const std::string& text) {
        auto entities = std::make_unique<Group>(level.engine);
        map.bgGroup.removeAllChildren();
        // Entities are looked for in the layers' direct children. A node whose type was damaged is
        // passed over, and the rest are still built.
        for (const LevelNode& layer : parseLevel(text).child)
            for (const LevelNode& node : layer.child)
                if (node.type == "Entity")
                    entities->insert(createEntityNode(map, node))
                        .update(toSeconds(frameTime), level.engine.now());
        drawAndRemove(std::move(entities));
    });
}

TEST_F(DamagedFiles, Skeletons) {
    tryMutationsOf(resource("Spine/spine_data/heart1_spine.json"), [&](const std::string& text) {
        level.addResource("Spine/spine_data/damaged.json", text);
        // A new component for each text, so that no skeleton read earlier can be handed out again.
        SpineObjectComponent spines(level.engine,
                                    [&](std::string_view name) { return game.textures.getFrame(name); });
        auto spine = spines.createSpineObject("damaged");
        spine->play();
        // A short, a middling and a long step, 5.8 seconds in all, so the animation is also read
        // far from its start.
        for (const float seconds : {0.1f, 0.7f, 5.f})
            spine->updateSpine(seconds);
        drawAndRemove(std::move(spine));
    });
}

TEST_F(DamagedFiles, Layouts) {
    tryMutationsOf(resource("OrbelGUI/optionsPopupContent_iphone4.gui"), [&](const std::string& text) {
        level.addResource("OrbelGUI/damaged.gui", text);
        // A loader of its own each time, since one never reads a layout twice.
        OrbelUI ui(game.toolkit);
        ui.addSupportedResolutions({"iPhone4"});
        ui.loadWidgetDefinitions({"ActionButton", "ActionZoomButton", "ToggleButton"});
        drawAndRemove(ui.loadGUI({.name = "damaged", .layouts = {"damaged"}}));
    });
}

TEST_F(DamagedFiles, FrameTables) {
    for (const std::string table :
         {"commonTextureWithAnim_hd", "commonTextureWithAnim_anim", "mainmenuTexture_hd"}) {
        const std::string file = "gfx/" + table + ".json";
        const std::string original = resource(file);
        tryMutationsOf(original, [&](const std::string& text) {
            level.addResource(file, text);
            TextureManager textures(level.engine);
            // Both commonTextureWithAnim tables give the same atlas name here, so one is damaged
            // while its partner stays whole.
            textures.loadAtlas(table.substr(0, table.find('_')));
            for (const char* name : {"star1_anim", "potion_anim", "star_3.png"})
                if (textures.hasSprite(name))
                    drawAndRemove(textures.getSprite(name));
        });
        // Puts the intact table back, so that the next round damages its own table alone.
        level.addResource(file, original);
    }
}

TEST_F(DamagedFiles, Dialogs) {
    level.map()->pauseGame();
    tryMutationsOf(resource("MapData/dialogData/valley_elder.json"), [&](const std::string& text) {
        level.addResource("MapData/dialogData/damaged.json", text);
        const DialogData data{"damaged.json", "Valley 2", "kipzo_portrait.png", "elder_portrait.png"};
        auto& dialog = level.engine.stage.add<Dialog>(game, data);
        dialog.show();
        for (int second = 0; second < 12; ++second) {
            // Moves the clock on by a second ahead of each step, so that 12 steps take the dialog
            // through about 12 seconds.
            level.system.frames += framesPerSecond;
            level.step();
        }
        dialog.remove();
    });
}

TEST(KilledWhileSaving, TheGameFindsTheOldRecordOrTheNew) {
    Simulation sim;
    SaveFiles saves(sim.engine);
    // The number alone determines the whole record, so the expected one can be rebuilt from what
    // was read. The filler's length changes with it, 20002 for number 9, which makes a mix of two
    // records show.
    const auto recordOf = [](int number) {
        return Json{{"number", number}, {"filler", std::string(20000 + number % 7, 'x')}};
    };
    // Gives the first round an old record to find, even if its child is killed before it has
    // written anything.
    saves.saveData(recordOf(0), "record", Protection::Protected);

    Random random;
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child, where fork returned 0, enters this loop, and it saves until it is
        // killed. In the parent the condition is false at once.
        for (int number = 1; saver == 0; ++number)
            saves.saveData(recordOf(number), "record", Protection::Protected);
        // A random delay of up to 8 ms lets the kill fall at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random.integer(0, 8000)));
        ::kill(saver, SIGKILL);
        // Waits until the child is really gone, so that nothing is still writing when the record
        // is read.
        waitpid(saver, nullptr, 0);

        const auto [record, isTampered] = saves.loadProtectedData("record");
        ASSERT_FALSE(isTampered);
        // A record without a number is compared with recordOf(-1), which does have one, so an
        // empty result fails as well.
        ASSERT_EQ(record, recordOf(record.value("number", -1)));
    }
}

} // namespace
} // namespace kipzo
