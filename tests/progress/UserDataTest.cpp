/*
 * Checks the player's record both in memory and on disk. Tests change it through the utility or
 * put raw text in the save file, then compare what loads with an expected record. A restart is
 * played by building a second simulation over the same documents, so only what was really written
 * shows up there. Announcements are collected as short strings and compared in order.
 */
#include "progress/Progress.hpp"
#include "toolkit/ToolkitFixture.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PlayerRecord : ToolkitFixture {
    Progress progress{toolkit};
    UserDataUtility& userData = progress.userData;

    // The record is copied out before the temporary Progress is destroyed. Since alerts must stay
    // empty, each use also checks that the file left behind loads without complaint.
    UserData afterRestart() {
        Simulation next({.documents = sim.documents()});
        Toolkit nextToolkit(next.engine);
        const UserData data = Progress(nextToolkit).userData.getData();
        EXPECT_THAT(next.system.alerts, IsEmpty());
        return data;
    }

    void writeSave(std::string_view content) {
        toolkit.saves.writeContent(content, UserDataUtility::fileName);
    }
};

TEST_F(PlayerRecord, AFirstStartWritesTheDefaultsAndEveryMemberSurvivesARestart) {
    userData.saveData();
    // Saving before anything was loaded leaves no file; the first read below creates it.
    EXPECT_FALSE(userData.hasSaveFile());
    EXPECT_EQ(userData.getCurrentMap(), "Tutorial 1");
    EXPECT_TRUE(userData.hasSaveFile());

    const UserData played{.currentMap = {"CompleteGame", 1},
                          .preMap = {"DeathSand", 3},
                          .numCoin = 99,
                          .numLife = -1,
                          .items = {{"key", -2}},
                          .isCompleted = true,
                          .canShowAds = false,
                          .achievementInfos = {{"a", 12}},
                          .skills = {{.kind = SkillKind::Foot, .currentMana = 0}, {.kind = SkillKind::Roll}},
                          .setting = {.bgm = false, .activeSnow = false}};
    userData.getData() = played;
    userData.saveData();
    EXPECT_EQ(afterRestart(), played);

    const Json saved = played.toJson();
    EXPECT_EQ(saved.size(), 10u);
    EXPECT_EQ(saved["skills"][0],
              Json::parse(R"({"requireMana":100, "name":"foot", "currentMana":0, "image":"slam"})"));
    // Comparing the text shows that flags are stored as the numbers 0 and 1, not as true and
    // false.
    EXPECT_EQ(saved["setting"].dump(), R"({"activeSnow":0,"bgm":0,"sfx":1})");
}

TEST_F(PlayerRecord, ATamperedSaveIsDiscardedWithOneAlert) {
    sim.system.pretendsAndroid = true;
    // The record sits inside a string, with a check value beside it that does not match. The last
    // line of the test shows that the discarded file was replaced by one that loads without a
    // second alert.
    writeSave(R"({"data": "{\"currentMap\": {\"name\": \"Desert\", \"index\": 1}}", "check": "0"})");
    EXPECT_EQ(userData.loadData(), UserData{});
    ASSERT_EQ(sim.system.alerts.size(), 1u);
    EXPECT_EQ(sim.system.alerts[0].message,
              "You modified your save data. All your progress will be discarded");
    sim.step();
    EXPECT_EQ(sim.system.immersiveRequests, 1);
    EXPECT_EQ(afterRestart(), UserData{});
}

TEST_F(PlayerRecord, ADamagedSaveIsKeptBesideTheFreshOne) {
    // Text cut off inside a string is not JSON at all, which is handled apart from a failed check:
    // no alert, and the old bytes are kept in another file.
    writeSave("{\"currentMap\": {\"na");
    EXPECT_EQ(userData.loadData(), UserData{});
    EXPECT_EQ(engine.files.read("userdata.dat.damaged", Directory::Documents), "{\"currentMap\": {\"na");
    EXPECT_THAT(sim.system.alerts, IsEmpty());
}

TEST_F(PlayerRecord, UnsoundMembersTakeTheirDefaultsAndTheRestIsKept) {
    // Each member is judged alone: the unknown map falls back while the 5 coins beside it stay.
    // Forest 3 becomes Forest 1, so a bad index costs only the index. Limits show against the
    // first test: 99 coins and -1 lives survive there, 100 and 0 do not here. In lists, bad
    // entries and the repeated roll are dropped.
    const std::pair<std::string_view, UserData> cases[] = {
        {R"({"currentMap": {"name": "Forest", "index": 2}})", {.currentMap = {"Forest", 2}}},
        {R"({"currentMap": {"name": "Forest", "index": 3}})", {.currentMap = {"Forest", 1}}},
        {R"({"currentMap": {"name": "../Moon", "index": 2}, "numCoin": 5})", {.numCoin = 5}},
        {R"({"currentMap": {"name": "CompleteGame"}, "preMap": {"name": 3}})", {}},
        {R"({"currentMap": 1, "numCoin": 100, "numLife": 0, "isCompleted": "yes", "items": [1], "skills": {}})",
         {}},
        {R"({"currentMap": [], "numCoin": 1.5, "numLife": 1e99, "setting": {"bgm": 7, "sfx": 0}})",
         {.setting = {.sfx = false}}},
        {R"({"currentMap": null, "achievementInfos": {"a": {"num": -1}, "b": 2, "c": {"num": 3}},
             "skills": [4, {"name": "fly"}, {"name": "roll", "requireMana": 0, "currentMana": 900}, {"name": "roll"}]})",
         {.achievementInfos = {{"c", 3}}, .skills = {Skill{}}}},
    };
    for (const auto& [content, expected] : cases) {
        writeSave(content);
        EXPECT_EQ(userData.loadData().toJson(), expected.toJson()) << content;
    }
}

TEST_F(PlayerRecord, MovingOnIsReportedUntilTheGameIsCompletedAndOnlyAResetSaves) {
    progress.analytics.sent.connect(toolkit, [&](const AnalyticsEvent& event) {
        events.push_back(event.category + "/" + event.action + "/" + event.label);
    });
    // Three moves are made but one is reported, because the game is completed before the second
    // and the last has no index and throws.
    userData.setCurrentMap("Valley 2");
    userData.setCompleted();
    userData.setCurrentMap("Valley 3");
    EXPECT_THAT([&] { userData.setCurrentMap("Valley"); }, failsWith("Error when loading map:Valley"));
    EXPECT_THAT(news(), ElementsAre("Set Current Map/Valley 2/Tolvane"));
    EXPECT_EQ(userData.getData().preMap.key(), "Valley 2");
    // The moves above changed only memory, so a restart still finds the defaults.
    EXPECT_EQ(afterRestart(), UserData{});

    userData.resetCurrentMap();
    EXPECT_EQ(afterRestart().currentMap.key(), "Valley 1");
    // A bare area name is accepted here and means its first stage, though setCurrentMap refuses
    // one.
    userData.setMapToGo("Forest");
    EXPECT_EQ(userData.getData().preMap.key(), "Forest 1");
    EXPECT_EQ(userData.getCurrentMap(), "Forest 1");
}

TEST_F(PlayerRecord, ManaStaysWithinItsLimitsAndOnlyChangesAreAnnounced) {
    userData.updateMana.connect(toolkit, [&](const Skill& skill) {
        events.push_back(fmt::format("{} {}", skill.name(), skill.currentMana));
    });
    // Roll starts full at 100, and -5 makes it 95. Adding it again does not refill it, or the
    // first +10 would have nothing to announce. That +10 is capped at 100 while foot, already
    // full, stays silent; the second +10 changes neither, and -1000 stops both at 0.
    userData.addSkill(SkillKind::Roll);
    userData.getMana(-5);
    userData.addSkill(SkillKind::Roll);
    userData.addSkill(SkillKind::Foot);
    for (const int delta : {10, 10, -1000})
        userData.getMana(delta);
    EXPECT_THAT(news(), ElementsAre("roll 95", "roll 100", "roll 0", "foot 0"));
}

TEST_F(PlayerRecord, OnlyItemsOnceAddedCanBeUsed) {
    userData.addItem("key");
    EXPECT_TRUE(userData.checkHasItem("key"));
    userData.useItem("key");
    EXPECT_FALSE(userData.checkHasItem("key"));
    EXPECT_THAT([&] { userData.useItem("map"); }, failsWith("dont have item:map"));
}

} // namespace

} // namespace kipzo
