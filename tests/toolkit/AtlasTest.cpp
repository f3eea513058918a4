/*
 * Drives the texture manager with small hand-written tables and checks the frames, sprites and
 * text that come out. The fixture registers two atlases that both hold shared.png but loads one of
 * them, so that a test can swap in the other. A frame is told by its left edge, which lets a whole
 * animation be compared as a short list of numbers. The tests then go through unloading, loads
 * that fail halfway and text put together from atlas frames.
 */
#include "toolkit/BitmapText.hpp"
#include "toolkit/ToolkitFixture.hpp"

namespace kipzo {

namespace {

using testing::ElementsAre;

/// Each frame's x tells which it is. The names are in byte order, as in every atlas.
constexpr auto sheetTable = R"({
    "sheet": {"frames": [
        {"x": 1, "y": 0, "width": 20, "height": 30},
        {"x": 10, "y": 0, "width": 20, "height": 10},
        {"x": 2, "y": 0, "width": 20, "height": 20},
        {"x": 50, "y": 4, "width": 8, "height": 6, "sourceX": 3, "sourceY": 5, "sourceWidth": 40, "sourceHeight": 50}]},
    "frameIndex": {"no1": 1, "no10": 2, "no2": 3, "shared": 4}})";

// The frame carries its own name here, and its trimming is described by nested objects. Trimmed
// box and full size agree with the fourth frame of the other table; just the place in the texture
// differs, 70 instead of 50, which tells the two apart.
constexpr auto dataTable = R"({"frames": [
    {"name": "shared.png", "textureRect": {"x": 70, "y": 4, "width": 8, "height": 6}, "spriteTrimmed": true,
     "spriteColorRect": {"x": 3, "y": 5, "width": 8, "height": 6}, "spriteSourceSize": {"width": 40, "height": 50}}]})";

// "run" names no start and no list, so it shows the atlas order: no10 comes before no2 by bytes,
// and its two frames are no1 and no10.
constexpr auto animations = R"({
    "run": {"prefix": "no", "suffix": ".png", "frameCount": 2, "time": 200, "loopCount": 0},
    "listed": {"prefix": "no", "suffix": ".png", "notSequential": true, "frames": [2, 10, 1], "time": 300, "loopCount": 1},
    "both": {"animations": {
        "a": {"prefix": "no", "suffix": ".png", "start": 2, "frameCount": 1, "time": 100},
        "b": {"prefix": "no", "suffix": ".png", "notSequential": true, "frames": [10], "time": 100}}}})";

struct Atlases : ToolkitFixture {
    TextureManager& textures = toolkit.textures;

    Atlases() {
        // The atlases are registered as "sheet" and "data" but carry the suffix _hd once loaded.
        // loadAtlas adds it to a name by itself unless its second argument is false.
        addAtlas("sheet", sheetTable, animations);
        addAtlas("data", dataTable);
        textures.loadAtlas("sheet");
    }

    // The region's left edge equals the x of the table, so this list gives both the choice and the
    // order of the frames.
    static std::vector<float> framesOf(const Sprite& sprite) {
        std::vector<float> lefts;
        for (const Frame& frame : sprite.sequence().frames)
            lefts.push_back(frame.region.left);
        return lefts;
    }
};

TEST_F(Atlases, BothLayoutsGiveATrimmedFrameItsFullSize) {
    const Frame fromSheet = textures.getFrame("shared.png");
    // Both atlases have a shared.png, so the first must go before the name can lead to the second.
    textures.unloadAtlas("sheet");
    textures.loadAtlas("data_hd", false);
    const Frame fromData = textures.getFrame("shared.png");

    EXPECT_EQ(fromSheet.region, (Rect{50, 4, 58, 10}));
    EXPECT_EQ(fromData.region, (Rect{70, 4, 78, 10}));
    for (const Frame& frame : {fromSheet, fromData}) {
        EXPECT_EQ(frame.size, (Size{40, 50}));
        // The ink is the part of the full size that has pixels: 8 by 6 at 3 5 ends at 11 11.
        EXPECT_EQ(frame.ink, (Rect{3, 5, 11, 11}));
    }
}

TEST_F(Atlases, AnimationsFollowTheAtlasOrTheirOwnListAndWaitToBePlayed) {
    const auto run = textures.getAnimation("run");
    EXPECT_THAT(framesOf(*run), ElementsAre(1, 10));
    EXPECT_FALSE(run->isPlaying());

    const auto listed = textures.getSprite("listed", SequenceOverride{.time = 900ms});
    EXPECT_THAT(framesOf(*listed), ElementsAre(2, 10, 1));
    EXPECT_EQ(listed->sequence().time, 900ms);
    EXPECT_EQ(listed->sequence().loopCount, 1);

    const auto both = textures.getAnimation("both");
    EXPECT_THAT(framesOf(*both), ElementsAre(2));
    // The sprite begins with the set "a", and another set is picked by its name.
    both->setSequence("b");
    EXPECT_THAT(framesOf(*both), ElementsAre(10));
}

TEST_F(Atlases, OneUnloadForgetsCachedNamesAndTheLastPictureFreesTheTexture) {
    EXPECT_EQ(&textures.loadAtlas("sheet"), &textures.loadAtlas("sheet_hd", false));
    auto picture = textures.getSprite("no1.png");
    const std::weak_ptr texture = picture->frame().texture;

    // One unload undoes all the loads before it, and a second finds nothing left to do without
    // failing.
    textures.unloadAtlas("sheet");
    textures.unloadAtlas("sheet");
    EXPECT_THAT([&] { textures.getSprite("no1.png"); }, failsWith("TextureManager: Unknown sprite no1.png"));
    // The sprite shares ownership of the texture, so a picture on the stage outlives its atlas.
    EXPECT_FALSE(texture.expired());
    picture.reset();
    EXPECT_TRUE(texture.expired());
}

TEST_F(Atlases, AnAnimationWithAMissingFrameStopsTheLoad) {
    addAtlas("gap", sheetTable,
             R"({"a": {"prefix": "no", "suffix": ".png", "start": 7, "frameCount": 1, "time": 1}})");
    EXPECT_THAT([&] { textures.loadAtlas("gap"); }, failsWith("Cannot find frame no7.png"));
    addAtlas("short", sheetTable, R"({"a": {"prefix": "no", "suffix": ".png", "frameCount": 9, "time": 1}})");
    EXPECT_THAT([&] { textures.loadAtlas("short"); }, failsWith("Cannot find frame no9.png"));
    // The two failed loads leave no half-loaded atlas behind in the list.
    EXPECT_THAT(textures.getAllAtlasName(), ElementsAre("sheet_hd"));
}

TEST_F(Atlases, BitmapTextStandsOnOneLineAtTheScaleOfItsFontsFirstGlyph) {
    const auto font = std::make_shared<BitmapFont>(
        textures,
        BitmapFont::Params{
            .characters = "12", .prefix = "no", .suffix = ".png", .fontHeight = 15, .characterSpacing = 2});
    auto& text = stage.add<BitmapText>(font);
    text.setText("121");
    // The first glyph is 30 high and the font 15, so the scale is 0.5 and each glyph 10 wide.
    // Three glyphs and two gaps of 2 make 34, centred as -17 to 17.
    EXPECT_EQ(text.contentBounds(), (Rect{-17, -7.5f, 17, 7.5f}));
    // The shorter "2" is 10 high after scaling and stands on the common lower edge at 7.5.
    EXPECT_EQ(text.content.child(1).contentBounds(), (Rect{-5, -2.5f, 5, 7.5f}));

    auto& other = stage.add<BitmapText>(font);
    other.setText("2");
    text.setFillColor(black);
    // The scale still comes from the font's "1": 20 times 0.5 is 10. Taken from the text's own
    // first glyph it would have been 15.
    EXPECT_EQ(other.contentHeight(), 10);
    EXPECT_EQ(other.content.child(0).tint, white);
    EXPECT_EQ(text.content.child(2).tint, black);

    text.setAlignment(TextAlign::Left);
    EXPECT_EQ(text.contentBounds().left, 0);
    text.setText("");
    EXPECT_EQ(text.content.numChildren(), 0u);
    EXPECT_THAT([&] { text.setText("x"); }, failsWith("Unknown sprite"));
}

} // namespace

} // namespace kipzo
