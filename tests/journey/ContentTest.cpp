/*
 * Checks that whatever the journey's stages name really exists, and that the stages make use of
 * the entity classes. The fixture brings a Playtest past its start-up, then parses level files
 * into trees, which forEachNode walks. One test looks up pictures, sounds and dialogs stage by
 * stage while that stage's atlases are loaded; the other crosses off each class name it meets and
 * expects none to remain.
 */
#include "entities/EntityTable.hpp"
#include "level/LevelPictures.hpp"
#include "level/LoadingTips.hpp"
#include "level/ParseXmlData.hpp"
#include "playtest/Playtest.hpp"
#include "popups/AreaAtlases.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace kipzo {
namespace {

// Visits a node before what lies below it, and goes down through both child and sprites. Empty
// lists end the recursion.
template <class Visit>
void forEachNode(const std::vector<LevelNode>& nodes, const Visit& visit) {
    for (const LevelNode& node : nodes) {
        visit(node);
        forEachNode(node.child, visit);
        forEachNode(node.sprites, visit);
    }
}

struct Content : testing::Test {
    Content() { playtest.passStartUp(); }

    LevelTree levelOf(const MapRecord& stage) const {
        return parseDataFromFile(files, levelFileOf(stage.key()));
    }

    void expectPicture(const std::string& name) {
        if (!isSkeletonName(name)) {
            EXPECT_TRUE(textures.hasSprite(name)) << name;
            return;
        }
        // A missing file is read as an empty object, so it fails the check for animations under
        // its own name instead of ending the test with a parse error.
        const Json skeleton = Json::parse(files.read("Spine/spine_data/" + name + ".json").value_or("{}"));
        ASSERT_TRUE(skeleton.contains("animations")) << name;
        // The picture of an attachment is its path, else its name, else its key: one with the key
        // "leaf" and neither of the others is looked up as leaf.png.
        for (const Json& skin : skeleton.at("skins"))
            for (const Json& slot : skin)
                for (const auto& [key, attachment] : slot.items())
                    EXPECT_TRUE(
                        textures.hasSprite(attachment.value("path", attachment.value("name", key)) + ".png"))
                        << key << " of " << name;
    }

    void expectDialog(const LevelData& dialog) {
        const std::string file = "MapData/dialogData/" + dialog.requireText("textFile");
        // A missing file counts as an empty list, so one check covers both.
        EXPECT_FALSE(Json::parse(files.read(file).value_or("[]")).empty()) << file;
        expectPicture(dialog.requireText("char1"));
        expectPicture(dialog.requireText("char2"));
    }

    void expectWhatIsNamed(const LevelNode& node) {
        // A Sprite with onNormal takes its picture from there, and the loop below checks that
        // value instead.
        if (node.type == "Sprite" && !node.extraDatas.has("onNormal"))
            expectPicture(node.sprite);
        for (const auto& [key, value] : node.extraDatas.pairs()) {
            if (key == "dialogData") {
                expectDialog(LevelData::parseList(value));
            } else if (key == "present" || (node.type == "Sprite" && key != "extraScale")) {
                // This branch has to stay ahead of the one for sounds: in a Sprite, any key but
                // dialogData and extraScale names a picture, whatever the key looks like.
                expectPicture(value);
            } else if (key.starts_with("sound") || key.ends_with("fx") || key == "backgroundMusic") {
                EXPECT_TRUE(files.exists("sfx/" + value + ".ogg")) << key << " " << value;
            }
        }
    }

    // Comes before files and textures, which refer into it and are set up in the order of
    // declaration.
    Playtest playtest;
    const Files& files = playtest.engine.files;
    TextureManager& textures = playtest.game.textures;
};

/// Exits, and the animations and skins of each state, are checked by building and playing the stage.
TEST_F(Content, WhateverAStageNamesExistsWhereThatStageCanReachIt) {
    std::string area(skyArea);
    for (const MapRecord& stage : allStages()) {
        SCOPED_TRACE(stage.key());
        // The exchange returns the area just left and stores the new one, so each switch starts
        // from the atlases that the previous stage used.
        switchAreaAtlases(textures, std::exchange(area, stage.name), stage.name);
        forEachNode(levelOf(stage).child, [&](const LevelNode& node) { expectWhatIsNamed(node); });
        EXPECT_EQ(loadingTips(stage.key()).size(), stage.name == "Tutorial" ? 1 : 2);
    }
}

TEST_F(Content, TheJourneyMeetsEveryClassOfEntity) {
    const auto names = entityClassNames();
    // Starts with all the names and loses those that are met, so that a failure prints exactly the
    // classes left over.
    std::set<std::string, std::less<>> unmet(names.begin(), names.end());
    for (const MapRecord& stage : allStages())
        forEachNode(levelOf(stage).child, [&](const LevelNode& node) { unmet.erase(node.reflection); });
    forEachNode(parseDataFromFile(files, levelFileOf("BossGoblin")).child,
                [&](const LevelNode& node) { unmet.erase(node.reflection); });
    // These do nothing for a player, or are only another name for a decoration.
    for (const char* unused : {"TreasureBox", "BasicItem", "FeverItem", "SpecialSprite"})
        unmet.erase(unused);
    EXPECT_THAT(unmet, testing::IsEmpty());
}

} // namespace
} // namespace kipzo
