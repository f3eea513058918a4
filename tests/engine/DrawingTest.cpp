#include "engine/Shapes.hpp"
#include "engine/Sprite.hpp"
#include "engine/Text.hpp"
#include "platform/headless/Simulation.hpp"

#include <gmock/gmock.h>

namespace kipzo {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};

MATCHER_P(LooksLike, expected, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g),
                     std::abs(arg.b - expected.b)}) < 0.02f;
}

/// Writes a 64 x 64 picture that is white on its left half and black on its right.
std::string halfWhitePicture(const TemporaryFolder& folder) {
    Screenshot picture{64, 64};
    for (int i = 0; i < 64 * 64; ++i)
        picture.bytes.insert(picture.bytes.end(), 4, i % 64 < 32 ? 255 : 0);
    picture.save(folder.path() / "half.png");
    return "half.png";
}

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
    mask.xScale = mask.yScale = 2;
    EXPECT_THAT(sim.pixelAt({370, 320}), LooksLike(red));
    EXPECT_THAT(sim.pixelAt({430, 320}), LooksLike(blue));
    EXPECT_THAT(sim.pixelAt({320, 320}), LooksLike(blue));

    mask.rotation = 90;
    group.setMask(Mask::rectangle({0, -200, 200, 200}));
    EXPECT_THAT(sim.pixelAt({430, 290}), LooksLike(red));
    EXPECT_THAT(sim.pixelAt({430, 350}), LooksLike(blue));
    EXPECT_THAT(sim.pixelAt({370, 290}), LooksLike(blue));

    // Far larger than the screen, and turned, as an iris is when it begins to close.
    Mask& iris = stage.setMask(Mask::image(sim.engine.graphics.loadMask(half)));
    iris = {iris.texture, iris.size, 500, 320, 60, 60, 20};
    EXPECT_THAT(sim.pixelAt({430, 290}), LooksLike(red));
    EXPECT_THAT(sim.pixelAt({-160, 10}), LooksLike(blue));
    EXPECT_THAT(sim.pixelAt({700, 320}), LooksLike(black));
}

TEST_F(Drawing, ATrimmedFrameKeepsItsFullSizeAndItsInkItsPlace) {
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
    EXPECT_EQ(list.vertices().size(), 11 * 4);
}

TEST_F(Drawing, APictureJoinsAnEarlierBatchOnlyPastWhatItDoesNotCover) {
    for (const float x : {100.f, 300.f, 500.f}) {
        stage.add<Image>(half).setPosition({x, 100});
        box(stage, {x, 300}, {60, 60}, blue);
    }
    EXPECT_EQ(sim.engine.buildDrawList().commands().size(), 2);
    stage.add<Image>(half).setPosition({300, 300});
    EXPECT_THAT(sim.pixelAt({290, 300}), LooksLike(white));
}

TEST_F(Drawing, ACirclesEdgeIsSmooth) {
    stage.add<Circle>(100.f).setPosition({400, 320});
    const Screenshot shot = sim.screenshot();
    int greys = 0;
    for (int x = 470; x < 668; ++x)
        for (int y = 220; y < 320; ++y)
            greys += shot.pixel(x, y).r > 0.1f && shot.pixel(x, y).r < 0.9f;
    EXPECT_THAT(greys, testing::AllOf(testing::Gt(150), testing::Lt(400)));
}

TEST_F(Drawing, AFrameAnimationWaitsForPlayAndRestsOnItsLastFrame) {
    const Frame frame = Frame::whole(sim.engine.graphics.loadTexture(half));
    auto& sprite = stage.add<Sprite>(
        std::make_shared<const std::vector<Sequence>>(1, Sequence{"anim", {frame, frame, frame}, 300ms, 2}));
    sim.run(1s);
    sprite.play();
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
    EXPECT_NEAR(firstLineHeight(large.engine), 3 * firstLineHeight(sim.engine), 4);
}

} // namespace
} // namespace kipzo
