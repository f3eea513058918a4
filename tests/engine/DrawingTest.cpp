/*
 * Renders small scenes in a simulated window and checks single pixels, whole pictures and the
 * commands of the draw list. The fixture writes pictures to a temporary folder that the simulation
 * uses as its resources, and tests add shapes and images to the stage. Where batching is tested,
 * the count of commands shows what was merged, and pixels show that overlapping things kept their
 * order. In a window of 1136 x 640 a stage x lies 168 pixels further right in a screenshot.
 */
#include "engine/Shapes.hpp"
#include "engine/Sprite.hpp"
#include "engine/Text.hpp"
#include "platform/headless/Simulation.hpp"

#include <gmock/gmock.h>

namespace kipzo {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};

// Judges by the channel that differs most, so 0.02 allows about five of 255 levels of rounding.
// Alpha is left out.
MATCHER_P(LooksLike, expected, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g),
                     std::abs(arg.b - expected.b)}) < 0.02f;
}

/// Writes a 64 x 64 picture that is white on its left half and black on its right.
std::string halfWhitePicture(const TemporaryFolder& folder) {
    Screenshot picture{64, 64};
    // All four bytes get one value, so the right half is transparent as well as black: drawn
    // normally it shows what lies beneath, and in a mask it hides.
    for (int i = 0; i < 64 * 64; ++i)
        picture.bytes.insert(picture.bytes.end(), 4, i % 64 < 32 ? 255 : 0);
    picture.save(folder.path() / "half.png");
    return "half.png";
}

// The order of the members matters: the folder must exist before the picture is saved in it, and
// sim is built on the folder, so it also goes before the folder does.
struct Drawing : testing::Test {
    TemporaryFolder folder;
    std::string half = halfWhitePicture(folder);
    Simulation sim{{.resources = {folder.path()}}};
    Group& stage = sim.engine.stage;

    Rectangle& box(Group& parent, Vec2 center, Size size, Color color) {
        auto& rectangle = parent.add<Rectangle>(size, color);
        rectangle.setPosition(center);
        return rectangle;
    }
};

TEST(Letterbox, TheContentAreaIsCentredAndScaledToFitAnyScreen) {
    struct Case {
        Size pixels;
        Vec2 origin;
        int left, top, right, bottom;
    };
    // At 400 x 400 the scale is the smaller of 400 / 800 and 400 / 640, that is 0.5. The content
    // is then 320 pixels high under a bar of 40, or 80 units, hence the origin of -80 and rows 40
    // to 359.
    for (const Case& c :
         {Case{{1136, 640}, {-168, 0}, 168, 0, 967, 639}, Case{{400, 400}, {0, -80}, 0, 40, 399, 359},
          Case{{2000, 1280}, {-100, 0}, 200, 0, 1799, 1279}}) {
        Simulation sim({.pixels = c.pixels});
        EXPECT_EQ((Vec2{sim.engine.screen.originX, sim.engine.screen.originY}), c.origin);
        sim.engine.stage.add<Rectangle>(Size{800, 640}, red).setPosition({400, 320});
        const Screenshot shot = sim.screenshot();
        EXPECT_THAT(shot.pixel(c.left, c.top), LooksLike(red));
        EXPECT_THAT(shot.pixel(c.right, c.bottom), LooksLike(red));
        EXPECT_THAT(shot.pixel(std::max(c.left - 1, 0), std::max(c.top - 1, 0)), LooksLike(black));
    }
}

TEST_F(Drawing, EachBlendModeMixesAsItsNameSays) {
    box(stage, {400, 320}, {800, 640}, {0.5f, 0.25f, 0.5f});
    auto& top = box(stage, {400, 320}, {100, 100}, {0.5f, 1, 0});
    top.alpha = 0.5f;
    // The upper colour at half alpha counts as (0.25, 0.5, 0). In green, over 0.25, Normal gives
    // 0.5 + 0.25 * 0.5 = 0.625, Add 0.5 + 0.25 = 0.75, Multiply 0.25 * (0.5 + 0.5) = 0.25 and
    // Screen 0.5 + 0.25 * (1 - 0.5) = 0.625.
    for (const auto& [mode, expected] : {std::pair{BlendMode::Normal, Color{0.5f, 0.625f, 0.25f}},
                                         {BlendMode::Add, {0.75f, 0.75f, 0.5f}},
                                         {BlendMode::Multiply, {0.375f, 0.25f, 0.25f}},
                                         {BlendMode::Screen, {0.625f, 0.625f, 0.5f}}}) {
        top.blendMode = mode;
        EXPECT_THAT(sim.pixelAt({400, 320}), LooksLike(expected)) << static_cast<int>(mode);
    }
}

TEST_F(Drawing, MasksShowOnlyWhatLiesUnderTheirWhiteAndNest) {
    box(stage, {400, 320}, {1200, 640}, blue);
    Group& group = stage.add<Group>();
    group.setPosition({400, 320});
    auto& content = box(group, {}, {400, 400}, red);
    Mask& mask = content.setMask(Mask::image(sim.engine.graphics.loadMask(half)));
    // Doubled, the mask spans 336 to 464 across, white up to 400. So 370 shows the content, 430
    // lies under the black half, and 320 lies outside the mask, where the content is hidden too.
    mask.xScale = mask.yScale = 2;
    EXPECT_THAT(sim.pixelAt({370, 320}), LooksLike(red));
    EXPECT_THAT(sim.pixelAt({430, 320}), LooksLike(blue));
    EXPECT_THAT(sim.pixelAt({320, 320}), LooksLike(blue));

    // The quarter turn brings the white half to the top, and the group's rectangle keeps only x
    // from 400 on. A point must pass both masks: (430, 350) fails the image, (370, 290) the
    // rectangle.
    mask.rotation = 90;
    group.setMask(Mask::rectangle({0, -200, 200, 200}));
    EXPECT_THAT(sim.pixelAt({430, 290}), LooksLike(red));
    EXPECT_THAT(sim.pixelAt({430, 350}), LooksLike(blue));
    EXPECT_THAT(sim.pixelAt({370, 290}), LooksLike(blue));

    // Far larger than the screen, and turned, as an iris is when it begins to close.
    Mask& iris = stage.setMask(Mask::image(sim.engine.graphics.loadMask(half)));
    // With the stage itself masked the blue background is cut as well, so (700, 320) turns black
    // and not blue.
    iris = {iris.texture, iris.size, 500, 320, 60, 60, 20};
    EXPECT_THAT(sim.pixelAt({430, 290}), LooksLike(red));
    EXPECT_THAT(sim.pixelAt({-160, 10}), LooksLike(blue));
    EXPECT_THAT(sim.pixelAt({700, 320}), LooksLike(black));
}

TEST_F(Drawing, TheFrameAfterAScreensPicturesAreFreedLooksAsAnyOther) {
    // As large as an atlas, so that the driver is made to let go of it.
    Screenshot large{2048, 1024};
    large.bytes.assign(std::size_t{2048} * 1024 * 4, 255);
    large.save(folder.path() / "large.png");
    Image& atlas = stage.add<Image>("large.png");
    atlas.setPosition({200, 320});
    box(stage, {600, 320}, {200, 200}, blue);
    auto& masked = box(stage, {400, 500}, {200, 200}, red);
    masked.setMask(Mask::image(sim.engine.graphics.loadMask(half)));
    EXPECT_THAT(sim.pixelAt({200, 320}), LooksLike(white));

    atlas.remove();
    sim.step();
    const Screenshot first = sim.screenshot();
    EXPECT_THAT(first.pixel(368, 320), LooksLike(black));
    EXPECT_THAT(first.pixel(768, 320), LooksLike(blue));
    // Comparing all bytes with a second shot of the unchanged stage catches damage away from the
    // two probed pixels.
    EXPECT_EQ(first.bytes, sim.screenshot().bytes);
}

TEST_F(Drawing, ATrimmedFrameKeepsItsFullSizeAndItsInkItsPlace) {
    // The ink is 20 wide and starts 80 into a frame of 100. With the left edge at 100 and a scale
    // of 2 it covers x 260 to 300, while 240 falls in the trimmed, empty part.
    const Frame frame =
        Frame::trimmed(sim.engine.graphics.loadTexture(half), {0, 0, 20, 20}, {80, 0}, {100, 100});
    Group& group = stage.add<Group>();
    group.setPosition({100, 100});
    group.setScale(2);
    auto& image = group.add<Image>(frame);
    image.anchorX = 0;
    image.tint = red;
    EXPECT_EQ(image.contentBounds(), (Rect{100, 0, 300, 200}));
    EXPECT_THAT(sim.pixelAt({280, 20}), LooksLike(red));
    EXPECT_THAT(sim.pixelAt({240, 20}), LooksLike(black));
}

TEST_F(Drawing, NeighboursShareABatchAndWhatIsOffTheScreenCostsNothing) {
    for (int i = 0; i < 100; ++i) {
        auto& image = stage.add<Image>(half);
        image.x = 100.f * i;
        image.blendMode = i % 2 ? BlendMode::Add : BlendMode::Normal;
    }
    const DrawList& list = sim.engine.buildDrawList();
    EXPECT_EQ(list.commands().size(), 1);
    // Picture i spans 100 * i - 32 to 100 * i + 32 and the window ends at 968, so numbers 0 to 10
    // are kept, the last one only touching the edge. Normal and Add alternate, yet they share one
    // command.
    EXPECT_EQ(list.vertices().size(), 11 * 4);
}

TEST_F(Drawing, APictureJoinsAnEarlierBatchOnlyPastWhatItDoesNotCover) {
    for (const float x : {100.f, 300.f, 500.f}) {
        stage.add<Image>(half).setPosition({x, 100});
        box(stage, {x, 300}, {60, 60}, blue);
    }
    EXPECT_EQ(sim.engine.buildDrawList().commands().size(), 2);
    // This picture covers a blue box, so joining the first batch of pictures would put it under
    // that box.
    stage.add<Image>(half).setPosition({300, 300});
    EXPECT_THAT(sim.pixelAt({290, 300}), LooksLike(white));
}

TEST_F(Drawing, EachOfARowOfAlikeGroupsJoinsTheBatchesOfItsKind) {
    for (const float x : {100.f, 300.f, 500.f}) {
        stage.add<Image>(half).setPosition({x, 100});
        box(stage, {x, 100}, {20, 100}, blue);
        stage.add<Image>(half).setPosition({x + 20, 100});
    }
    // Nine shapes become lower pictures, boxes and upper pictures. Fewer layers would change what
    // is seen: at (505, 100) an upper picture hides a box that itself hides a lower picture.
    EXPECT_EQ(sim.engine.buildDrawList().commands().size(), 3);
    EXPECT_THAT(sim.pixelAt({505, 100}), LooksLike(white));
    EXPECT_THAT(sim.pixelAt({495, 140}), LooksLike(blue));
    EXPECT_THAT(sim.pixelAt({480, 100}), LooksLike(white));
}

TEST_F(Drawing, AddedLightIsGatheredByTextureUntilSomethingElseIsDrawnUnderOrOverIt) {
    Screenshot dim{8, 8};
    for (int i = 0; i < 8 * 8; ++i)
        dim.bytes.insert(dim.bytes.end(), {64, 64, 64, 255});
    dim.save(folder.path() / "dim.png");
    const auto light = [&](const std::string& file, BlendMode mode = BlendMode::Add) -> Image& {
        auto& image = stage.add<Image>(file);
        image.setPosition({400, 320});
        image.setScale(4);
        image.blendMode = mode;
        return image;
    };
    for (int i = 0; i < 3; ++i) {
        light(half);
        light("dim.png");
    }
    // Sums do not depend on their order, so the six alternating lights fall into one command per
    // texture. At 410 the black half adds nothing and three times 64 remains.
    EXPECT_EQ(sim.engine.buildDrawList().commands().size(), 2);
    EXPECT_THAT(sim.pixelAt({380, 320}), LooksLike(Color::grey(1)));
    EXPECT_THAT(sim.pixelAt({410, 320}), LooksLike(Color::grey(3 * 64 / 255.f)));

    // The opaque picture replaces the sum beneath it, so the light added after it may not join the
    // earlier lights of its texture. At 410 a single 64 is left.
    light("dim.png", BlendMode::Normal);
    light(half);
    EXPECT_EQ(sim.engine.buildDrawList().commands().size(), 3);
    EXPECT_THAT(sim.pixelAt({410, 320}), LooksLike(Color::grey(64 / 255.f)));
}

TEST_F(Drawing, ABatchMovesOverWhatItDoesNotCoverAndPastMasksThatDoNotReachIt) {
    stage.add<Image>(half).setPosition({100, 100});
    box(stage, {300, 300}, {60, 60}, blue);
    stage.add<Image>(half).setPosition({300, 300});
    // The first picture does not touch the box, so its batch can move past the box and take in the
    // third shape, which has to lie on top.
    EXPECT_EQ(sim.engine.buildDrawList().commands().size(), 2);
    EXPECT_THAT(sim.pixelAt({290, 300}), LooksLike(white));

    auto& masked = box(stage, {600, 500}, {100, 100}, red);
    masked.setMask(Mask::image(sim.engine.graphics.loadMask(half)));
    auto& beside = box(stage, {300, 500}, {60, 60}, blue);
    // The masked box brings three commands and the blue one beside it none, as the mask starts
    // only at x 568. Moved to 580, the blue box spans 550 to 610, overlaps the mask and needs a
    // command of its own on top.
    EXPECT_EQ(sim.engine.buildDrawList().commands().size(), 5);
    beside.x = 580;
    EXPECT_EQ(sim.engine.buildDrawList().commands().size(), 6);
    EXPECT_THAT(sim.pixelAt({580, 500}), LooksLike(blue));
}

/// Writes a 256 x 256 picture of a white disc of radius 125, without any grey at its edge.
std::string discPicture(const TemporaryFolder& folder) {
    Screenshot picture{256, 256};
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const std::uint8_t level = std::hypot(x + 0.5f - 128, y + 0.5f - 128) < 125 ? 255 : 0;
            picture.bytes.insert(picture.bytes.end(), {level, level, level, 255});
        }
    picture.save(folder.path() / "disc.png");
    return "disc.png";
}

TEST_F(Drawing, EveryShapesEdgeIsABandOfPartlyCoveredPixelsAtAnySizeOfWindow) {
    struct Case {
        const char* shape;
        /// In pixels of the smaller window.
        float edgeLength;
        std::function<void(Simulation&)> draw;
    };
    const Vec2 center{400, 320};
    const std::string disc = discPicture(folder);
    const std::vector<Case> cases{
        {"circle", 2 * pi * 100,
         [&](Simulation& sim) { sim.engine.stage.add<Circle>(100.f).setPosition(center); }},
        // What lies under a mask is drawn into a picture of its own first.
        {"circle under a mask", 2 * pi * 100,
         [&](Simulation& sim) {
             Group& group = sim.engine.stage.add<Group>();
             group.setPosition(center);
             group.add<Circle>(100.f);
             // The mask's disc reaches 125 * 1.5 = 187.5 from the centre, well outside the circle
             // of 100, so the edge counted is the circle's own.
             Mask& mask = group.setMask(Mask::image(sim.engine.graphics.loadMask(disc)));
             mask.xScale = mask.yScale = 1.5f;
         }},
        {"rounded rectangle", 2 * (220 + 80) + 2 * pi * 40,
         [&](Simulation& sim) {
             auto& box = sim.engine.stage.add<Rectangle>(Size{300, 160});
             box.cornerRadius = 40;
             box.setPosition(center);
             box.rotation = 15;
         }},
        {"rectangle between pixels", 2 * (300 + 160),
         [&](Simulation& sim) {
             sim.engine.stage.add<Rectangle>(Size{300, 160}).setPosition(center + Vec2{0.3f, 0.3f});
         }},
        {"line", 2 * 4 * std::hypot(100.f, 100.f),
         [&](Simulation& sim) {
             const std::vector<Vec2> zigzag{{-200, -50}, {-100, 50}, {0, -50}, {100, 50}, {200, -50}};
             sim.engine.stage.add<Line>(zigzag, 4.f).setPosition(center);
         }},
        // Shrunk to a quarter, as an iris is on its way shut.
        {"iris", 2 * pi * 125 / 4,
         [&](Simulation& sim) {
             sim.engine.stage.add<Rectangle>(Size{2000, 2000}).setPosition(center);
             Mask& iris = sim.engine.stage.setMask(Mask::image(sim.engine.graphics.loadMask(disc)));
             iris = {iris.texture, iris.size, center.x, center.y, 0.25f, 0.25f, 30};
         }},
    };
    for (const Case& c : cases)
        for (const Size pixels : {Size{1136, 640}, Size{1560, 720}}) {
            Simulation sized({.resources = {folder.path()}, .pixels = pixels});
            c.draw(sized);
            const Screenshot shot = sized.screenshot();
            int greys = 0;
            for (int y = 0; y < shot.height; ++y)
                for (int x = 0; x < shot.width; ++x)
                    greys += shot.pixel(x, y).r > 0.1f && shot.pixel(x, y).r < 0.9f;
            // About one a pixel of edge: none is a staircase, and many a blur.
            EXPECT_THAT(greys / (c.edgeLength * pixels.height / 640),
                        testing::AllOf(testing::Gt(0.5f), testing::Lt(2.5f)))
                << c.shape << " at " << pixels.width << " x " << pixels.height;
        }
}

TEST_F(Drawing, TheLengthsOfALineDoNotOverlapWhereTheyMeet) {
    auto& ring = stage.add<Circle>(100.f, transparent);
    ring.strokeWidth = 6;
    ring.strokeColor = {1, 1, 1, 0.5f};
    ring.setPosition({400.3f, 320.3f});
    const Screenshot shot = sim.screenshot();
    for (int step = 0; step < 360; ++step) {
        const float angle = toRadians(static_cast<float>(step));
        // The probes run along the middle of the stroke. An overlap of two lengths would show 0.5
        // + 0.5 * 0.5 = 0.75 instead of 0.5.
        const Vec2 pixel = Vec2{568.3f, 320.3f} + Vec2{std::cos(angle), std::sin(angle)} * 100;
        EXPECT_THAT(shot.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)),
                    LooksLike(Color{0.5f, 0.5f, 0.5f}))
            << step << " degrees";
    }
}

TEST_F(Drawing, AFrameAnimationWaitsForPlayAndRestsOnItsLastFrame) {
    const Frame frame = Frame::whole(sim.engine.graphics.loadTexture(half));
    auto& sprite = stage.add<Sprite>(
        std::make_shared<const std::vector<Sequence>>(1, Sequence{"anim", {frame, frame, frame}, 300ms, 2}));
    sim.run(1s);
    sprite.play();
    // 300 ms over three frames is 100 ms each; the second of the two runs ends on index 2 and does
    // not go back to 0.
    for (const std::size_t expected : {1, 2, 0, 1, 2, 2, 2}) {
        sim.run(100ms);
        EXPECT_EQ(sprite.frameIndex(), expected);
    }
    EXPECT_FALSE(sprite.isPlaying());
}

TEST_F(Drawing, TextWrapsAtBlanksAndIsRenderedForTheSizeOfTheWindow) {
    const TextStyle style{.size = 30, .width = 200};
    const std::string words = "A bunny that bounces by itself\nend";
    auto& text = stage.add<Text>(words, style);
    EXPECT_EQ(text.lineCount(), 4);

    Simulation large({.pixels = {3408, 1920}});
    EXPECT_EQ(large.engine.stage.add<Text>(words, style).height(), text.height());
    const auto firstLineHeight = [](Engine& engine) {
        return std::get<DrawList::Batch>(engine.buildDrawList().commands().front()).texture->size().height;
    };
    // The window is three times as large both ways: heights in stage units stay equal while the
    // texture gets three times the pixels, give or take rounding.
    EXPECT_NEAR(firstLineHeight(large.engine), 3 * firstLineHeight(sim.engine), 4);
}

} // namespace
} // namespace kipzo
