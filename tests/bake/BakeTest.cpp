/*
 * Tests the baking of content sources into game resources from end to end. Each test writes small
 * sources into a temporary folder, bakes them and examines the files or the faults that come out.
 * The fixture draws two shapes, `post` and `tile`, whose sizes account for most of the numbers
 * expected further down. Rigs are also posed with the runtime's animation data and stages read
 * back with the level reader, so both sides of each format are held together.
 */
#include "bake/Steps.hpp"
#include "bake/preview/Puppet.hpp"
#include "engine/Json.hpp"
#include "level/ParseXmlData.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

#include <random>

namespace kipzo::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The tolerance of 0.05 absorbs rounding, and the listener prints the real point when a match
// fails.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.05f && std::abs(arg.y - y) < 0.05f;
}

class Baker : public testing::Test {
protected:
    // `post` is 20 by 40 units drawn at double scale, standing on y = 0 with its middle at (20,
    // -20). `tile` fills only the upper half of its box of 100 by 20, so trimming and the full box
    // can be told apart.
    Baker() {
        draw("props", R"(data-atlas="commonTexture0 props")", R"(
            <g id="post" data-scale="2"><rect x="10" y="-40" width="20" height="40" fill="red"/></g>
            <g id="tile" data-box="0 0 100 20"><rect width="100" height="10" fill="lime" opacity=".5"/></g>)");
    }
    ~Baker() override { remove_all(root); }

    void write(const Path& source, std::string_view text) { writeFile(root / "content" / source, text); }
    void draw(const std::string& name, std::string_view attributes, std::string_view groups) {
        write("art/" + name + ".svg", fmt::format("<svg {}>{}</svg>", attributes, groups));
    }
    Bakery::Folders folders() const { return {root / "content", out, root / "cache"}; }
    std::vector<std::string> bake() {
        // A new `Bakery` each time, so whatever one bake knows of an earlier one comes from the
        // folders.
        Bakery bakery(folders());
        bakeAll(bakery);
        jobsRun = bakery.jobsRun();
        return bakery.faults();
    }
    Json json(const Path& resource) const { return Json::parse(readFile(out / resource)); }

    const Path root = Path(testing::TempDir()) / fmt::format("kipzo-bake-{}", std::random_device()());
    // Built from `root`, so it must be declared after it. It also lies inside `root`, which the
    // destructor removes whole.
    const Path out = root / "resources";
    int jobsRun = 0;
};

TEST_F(Baker, PacksTrimmedFramesInBothLayoutsWithExtrudedEdges) {
    ASSERT_THAT(bake(), IsEmpty());
    const Json sheet = json("gfx/commonTexture0_hd.json");
    EXPECT_EQ(sheet["frameIndex"], Json({{"post", 1}, {"tile", 2}}));
    // 20 units at scale 2 are 40 pixels, and one more on each side makes 42. The frame index above
    // counts from 1, this array from 0.
    EXPECT_EQ(sheet["sheet"]["frames"][0]["width"], 42);
    EXPECT_EQ(sheet["sheet"]["frames"][1]["sourceHeight"], 20);

    const Json tile = json("gfx/props_hd.json")["frames"][1];
    EXPECT_EQ(tile["name"], "tile.png");
    EXPECT_EQ(tile["spriteColorRect"]["height"], 11);
    const int x = tile["textureRect"]["x"];
    const int y = tile["textureRect"]["y"];
    const Bitmap image(out / "gfx/hd/props.png");
    // Half-opaque lime with premultiplied colour: alpha and green are both 0x80.
    EXPECT_EQ(image.at(x, y), 0x80008000u);
    // The pixels just outside the frame, past its corner and past its 100 columns, must repeat the
    // edge.
    EXPECT_EQ(image.at(x - 1, y - 1), image.at(x, y));
    EXPECT_EQ(image.at(x + 100, y), image.at(x, y));
}

TEST_F(Baker, RedoesOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
    const auto paint = [&](std::string_view color) {
        draw("paint", "",
             fmt::format(R"(<defs><rect id="dab" width="4" height="4" fill="{}"/></defs>)", color));
    };
    paint("red");
    draw("sky", R"(data-folder="gfx" data-include="paint.svg")", R"(<g id="sky"><use href="#dab"/></g>)");
    writeFile(out / "notes.txt", "mine");
    bake();
    // The second bake has nothing new to read, so it must run no job at all.
    bake();
    EXPECT_EQ(jobsRun, 0);

    // Only the included drawing changes, yet the sky must turn blue: an include counts as a source
    // of the picture that uses it.
    paint("blue");
    bake();
    EXPECT_EQ(jobsRun, 2);
    EXPECT_EQ(Bitmap(out / "gfx/sky.png").at(2, 2), 0xff0000ffu);

    remove(root / "content/art/sky.svg");
    bake();
    EXPECT_FALSE(exists(out / "gfx/sky.png"));
    EXPECT_TRUE(exists(out / "notes.txt"));
}

TEST_F(Baker, PlainImagesKeepTheirBoxAndAnSvgOneNeedsNoOtherFile) {
    // The id `dab` names a gradient here and a shape in the next drawing. The blue pixels below
    // appear only if the fill finds the one and the `use` finds the other.
    write("art/palette.svg",
          R"(<svg><defs><linearGradient id="dab"><stop stop-color="#00f"/></linearGradient></defs></svg>)");
    draw("paint", "", R"-(<defs><rect id="dab" x="2" y="2" width="4" height="4" fill="url(#dab)"/></defs>)-");
    draw("icon", R"(data-folder="icons" data-include="paint.svg" data-box="0 0 8 8")",
         R"(<g id="small" data-name="4.png" data-scale=".5"><use href="#dab"/></g>
            <g id="scalable" data-name="icon.svg"><use href="#dab"/></g>)");
    ASSERT_THAT(bake(), IsEmpty());
    const Bitmap small(out / "icons/4.png");
    // The box of 8 at scale 0.5 gives 4 pixels. The shape from 2 to 6 then covers 1 to 3, so (0,
    // 0) is empty and (2, 2) is blue.
    EXPECT_EQ(small.width(), 4);
    EXPECT_EQ(small.at(0, 0), 0u);
    EXPECT_EQ(small.at(2, 2), 0xff0000ffu);

    GError* fault = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> scalable(
        rsvg_handle_new_from_file((out / "icons/icon.svg").c_str(), &fault), g_object_unref);
    ASSERT_TRUE(scalable) << fault->message;
    // Twice the size of the box, so the shape covers 4 to 12: (1, 1) stays empty and (8, 8) is
    // blue.
    Bitmap large(16, 16);
    const RsvgRectangle viewport{0, 0, 16, 16};
    ASSERT_TRUE(rsvg_handle_render_document(scalable.get(), large.pen().get(), &viewport, &fault));
    EXPECT_EQ(large.at(1, 1), 0u);
    EXPECT_EQ(large.at(8, 8), 0xff0000ffu);
}

TEST_F(Baker, NamesEachFaultAndBakesTheRest) {
    // The number after a file name in the expected fault is the line at which the source goes
    // wrong.
    const struct {
        const char* file;
        const char* text;
        const char* fault;
    } cases[] = {
        {"art/a.svg", "<svg>\n<g></svg>", "a.svg:2: "},
        {"art/a.svg", "<svg>\n<g id='x'><use href='#y'/></g></svg>", "a.svg:2: no shape has the id 'y'"},
        {"art/z.svg", "<svg data-atlas='props' data-box='0 0 1 1'><g id='post'/></svg>",
         "already has post.png"},
        {"art/a.svg",
         "<svg data-atlas='big' data-box='0 0 2100 1'><g id='x'><rect width='2100' height='1'/></g></svg>",
         "do not fit"},
        {"animations/props.json", R"({"a": {"prefix": "p", "frameCount": 1}})", "no picture 'p1'"},
        {"art/a.rig", "\nslot a root ghost", "a.rig:2: no atlas has the picture 'ghost'"},
        {"art/a.rig", "motion m 9\n arm.move 0:0\nskeleton s m", "a.rig:2: there is no bone 'arm'"},
        {"art/a.rig", "include a.rig", "cannot include"},
        {"prefabs/a.prefab", "entity a Coin\n part post onDeath=gone_spine", "a.prefab:2: no rig has"},
        {"stages/a.stage", "ghost 0 0", "a.stage:1: there is no prefab"},
        {"stages/a.stage", "entity wall Wall box\nwall 0 0", "a body needs an area"},
        {"stages/a.stage", "group a\n a 0 0\na 0 0", "contains itself"},
        {"dialogs/a.dialog", "< a / b / c / d", "a.dialog:1: the speech needs more"},
        {"widgets/ActionButton.widgetdef", R"({"properties": {"colour": {"type": "string"}}})",
         "ActionButton.widgetdef: ActionButton has no property 'colour'"},
    };
    for (const auto& [file, text, fault] : cases) {
        // Without this, the atlas of the round before would satisfy the check that the rest is
        // still baked.
        remove_all(out);
        write(file, text);
        // Exactly one fault is allowed, so a mistake must not set off others.
        EXPECT_THAT(bake(), ElementsAre(HasSubstr(fault)));
        EXPECT_TRUE(exists(out / "gfx/props_hd.json")) << fault;
        // The next case must start from the fixture's good sources, or this fault would be
        // reported again.
        remove(root / "content" / file);
    }
}

TEST_F(Baker, RigsMoveInTheRuntimeAsTheyWereWritten) {
    write("art/base.rig", "art props.svg\nbone arm root 20 0\nslot post arm post\n"
                          "motion swing 2000\n arm.rotate 0:0 2000:180:linear");
    // The base rig is included under the prefix `left`, so its `swing` is used as `left_swing`,
    // and its bones hang from `cart`.
    write("art/a.rig", "bone cart root 0 0\ninclude base.rig cart as left\nskin flat post=tile.png\n"
                       "motion go 1000\n use left_swing\n cart.move 1000:0,-7\nmotion rest 100\n"
                       "skeleton a_spine go rest=rest");
    Bakery bakery(folders());
    const Art art = bakeArt(bakery);
    ASSERT_THAT(bakery.faults(), IsEmpty());
    const Puppet puppet(art, *art.findSkeleton("a_spine"));
    // The motion named first for the skeleton, `go`, is found as `animation`, while `rest` keeps
    // its name.
    const skeleton::Animation& go = *puppet.data().findAnimation("animation");

    EXPECT_FLOAT_EQ(go.duration, 1);
    // At the start nothing is turned or moved, so the post is where it was drawn.
    EXPECT_THAT(puppet.pose(go, 0).bounds().center(), IsAt(20, -20));
    EXPECT_NEAR(puppet.pose(go, 0).bounds().height(), 41, 0.05);
    // After 1000 of the 2000 ms the arm has turned 90 of its 180 degrees. The post's middle, 20
    // above the arm at (20, 0), swings to 20 beside it, and the cart adds -7: (40, -7).
    EXPECT_THAT(puppet.pose(go, 1).bounds().center(), IsAt(40, -7));
    EXPECT_NEAR(puppet.pose(go, 0, "flat").bounds().width(), 100, 0.05);
    // `rest` moves no bone in its source, yet one rotation is expected in it.
    EXPECT_EQ(puppet.data().findAnimation("rest")->rotations.size(), 1u);
}

TEST_F(Baker, StagesReachTheLevelReaderInWorldUnits) {
    write("prefabs/a.prefab",
          "entity ledge Platform size 100 40\n strip - tile -\n box -w/2..w/2 0..h\n sfx=p2 old=1\n"
          "group hill\n ledge -w/2..w/2 10");
    // The hill spans 100 to 400, so its width is 300 and its middle 250; `w` in the prefab and in
    // the indented line stands for that width.
    write("stages/Hill 1.stage",
          "hill 100..400 -200 name top old= nextMap=\"Hill 2\"\n  post -w/2 0 flip in back\n"
          "row 3 ledge 0 0 200 0 arc 50 in front\nhint wait 3");
    ASSERT_THAT(bake(), IsEmpty());
    const LevelTree tree = parseLevel(readFile(out / "MapData/Hill 1.block"));
    // The back layer, the stage itself, the particles and the front layer, in this order.
    ASSERT_EQ(tree.child.size(), 4u);
    EXPECT_EQ(tree.child[2].name, "Particle");

    const LevelNode& post = tree.child[0].child.at(0);
    // The left end of the hill is 250 - 150 = 100. Flipping puts the post's middle 20 to the left
    // of that instead of to the right, and 20 above -200.
    EXPECT_THAT(post.position(), IsAt(80, -220));
    EXPECT_TRUE(post.flipHorizontal);
    EXPECT_FLOAT_EQ(post.scaleX / kipzo::mapScale, 0.5f);

    const LevelNode& ledge = tree.child[1].child.at(0);
    EXPECT_EQ(ledge.name, "top");
    // The prefab sets the ledge 10 below the hill's own -200.
    EXPECT_THAT(ledge.position(), IsAt(250, -190));
    // The blank `old=` in the stage removes the value that the prefab gave.
    EXPECT_EQ(ledge.extraDatas.pairs(), (LevelData::Pairs{{"nextMap", "Hill 2"}, {"sfx", "p2"}}));
    EXPECT_THAT(ledge.physics.at(0).verticies,
                ElementsAre(IsAt(-150, 0), IsAt(150, 0), IsAt(150, 40), IsAt(-150, 40)));
    ASSERT_EQ(ledge.sprites.size(), 3u);
    // Three tiles of 100 fill the 300, with their middles at -100, 0 and 100. The 10 is half the
    // height of the tile's box, not of its visible part.
    EXPECT_THAT(ledge.sprites[2].position() * ledge.scaleX, IsAt(100, 10));

    // The second of three ledges between x = 0 and x = 200 stands at 100, and the arc lifts it by
    // 50.
    EXPECT_THAT(tree.child[3].child.at(1).position(), IsAt(100, -50));
    EXPECT_EQ(readFile(out / "MapData/hints/Hill 1.txt"), "hint wait 3\n");
}

TEST_F(Baker, LayoutsArePlacedByCentreAndDialogsWrapped) {
    write("widgets/ActionButton.widgetdef",
          R"({"properties": {"normal": {"type": "DisplayObject", "setInConstructor": true}}})");
    write("layouts/a.layout", "atlases props\nalign right top\nActionButton go -100 50 normal=tile scale 2");
    write("dialogs/a.dialog", "> The frog who lives there has been growing ever since.");
    ASSERT_THAT(bake(), IsEmpty());

    const Json layout = json("OrbelGUI/a.gui");
    EXPECT_EQ(layout["atlases"][0], "props_hd");
    // At scale 2 the tile is 200 by 40. A centre at (-100, 50) therefore puts its left edge at
    // -200 and its top at 30.
    const Json expected{
        {"normal", "tile.png"}, {"X", -200}, {"Y", 30}, {"Width", 200}, {"AlignHorizontal", "right"}};
    for (const auto& [key, value] : expected.items())
        EXPECT_EQ(layout["objects"][0][key], value) << key;
    // The first line has 41 characters and would have 46 with the next word, so the text breaks
    // there.
    EXPECT_EQ(
        json("MapData/dialogData/a.json"),
        Json::parse(
            R"([{"char": 2, "content": ["The frog who lives there has been growing", "ever since."]}])"));
}

} // namespace
} // namespace kipzo::bake
