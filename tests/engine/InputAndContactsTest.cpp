/*
 * Checks that simulated touches reach the right objects, that physics contacts are reported to
 * them, and that file names cannot leave their directory. Touch pads and sensors both write what
 * they hear into a log, so a test touches or moves things and then compares the lines.
 */
#include "engine/Shapes.hpp"
#include "platform/headless/Simulation.hpp"

#include <gmock/gmock.h>

namespace kipzo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Touches : testing::Test {
    Simulation sim;
    std::vector<std::string> log;

    Rectangle& pad(const std::string& name, Vec2 center, bool consumes) {
        auto& pad = sim.engine.stage.add<Rectangle>(Size{100, 100});
        pad.setPosition(center);
        // A consuming pad takes the focus of the finger when it goes down, so later phases of that
        // finger come to it wherever they happen.
        pad.touch.connect(pad, [=, this, &pad](const TouchEvent& event) {
            log.push_back(fmt::format("{} {}", name, event.id));
            if (consumes && event.phase == TouchPhase::Began)
                sim.engine.input.setFocus(pad, event.id);
            return consumes;
        });
        return pad;
    }
};

TEST_F(Touches, GoFromFrontToBackUntilConsumedAndPassWhatCannotBeSeen) {
    pad("bottom", {100, 100}, true);
    pad("middle", {100, 100}, true);
    pad("hidden", {100, 100}, true).isVisible = false;
    auto& ghost = pad("ghost", {100, 100}, false);
    ghost.isVisible = false;
    ghost.isHitTestable = true;
    // The point is the very corner of the pads and still hits. The unseen ghost hears the touch
    // because it is hit testable, the middle pad consumes it, and the bottom one gets nothing.
    sim.touch(TouchPhase::Began, {150, 150});
    EXPECT_THAT(log, ElementsAre("ghost 0", "middle 0"));
}

TEST_F(Touches, EachFingerKeepsItsOwnFocusAndOnlyAStillOneTaps) {
    sim.engine.input.enableMultitouch();
    auto& left = pad("left", {100, 100}, true);
    pad("right", {300, 100}, true);
    left.tap.connect(left, [&] { return log.emplace_back("tap"), true; });
    sim.touch(TouchPhase::Began, {100, 100}, 1);
    sim.touch(TouchPhase::Began, {300, 100}, 2);
    // Finger 2 ends over the left pad, yet its focus sends this to the right one. Its 200 units of
    // travel make no tap, while the 5 units of finger 1 do.
    sim.touch(TouchPhase::Ended, {100, 100}, 2);
    sim.touch(TouchPhase::Ended, {105, 100}, 1);
    EXPECT_THAT(log, ElementsAre("left 1", "right 2", "right 2", "left 1", "tap"));
}

struct Sensor : Group {
    Sensor(Engine& engine, BodyParams params) : Group(engine) { addBody(params); }

    void collision(const Contact& contact) override {
        // Written before the removal, so the contact that ends a fragile sensor is still recorded.
        log.push_back(fmt::format("{} {}", contact.began() ? "began" : "ended", contact.selfElement));
        if (isFragile)
            remove();
    }

    std::vector<std::string> log;
    bool isFragile = false;
};

struct Contacts : testing::Test {
    Contacts() { sim.engine.physics.start(); }

    Sensor& ball(CollisionFilter filter = {}) {
        return sim.engine.stage.add<Sensor>(
            BodyParams{.type = BodyType::Static, .elements = {BodyElement::circle(10)}, .filter = filter});
    }

    Simulation sim;
};

TEST_F(Contacts, FollowTheObjectsOwnPlaceWhateverItsAncestorsDo) {
    Group& camera = sim.engine.stage.add<Group>();
    // Were the camera counted, the walker would be 5000 away from the balls and meet neither.
    camera.setLoc({5000, 0});
    camera.setScale(3);
    auto& walker = camera.add<Sensor>(
        BodyParams{.elements = {BodyElement::box({-10, -100, 10, -50}), BodyElement::box({-10, 50, 10, 100})},
                   .filter = {1, 2}});
    ball({2, 1}).y = 75;
    ball({4, 1}).y = -75;
    sim.step();
    walker.setBodyActive(false);
    sim.step();
    walker.setBodyActive(true);
    sim.step();
    // The second box now spans 200.1 to 250.1 and leaves the ball at 75, while the first spans
    // 50.1 to 100.1 and reaches it. Both happen in one step, hence the unordered comparison.
    walker.y = 150.1f;
    sim.step();
    EXPECT_THAT(walker.log,
                testing::UnorderedElementsAre("began 2", "ended 2", "began 2", "ended 2", "began 1"));
    EXPECT_EQ(walker.y, 150.1f);
}

TEST_F(Contacts, APartyMayRemoveItselfAndIsThenHeardOfNoMore) {
    auto& walker = sim.engine.stage.add<Sensor>(
        BodyParams{.elements = {BodyElement::circle(5), BodyElement::circle(9)}});
    ball().isFragile = true;
    sim.run(100ms);
    // Both circles of the walker cover the ball, but the ball removes itself at the first contact,
    // and no second or ended line follows.
    EXPECT_EQ(walker.log.size(), 1);
    EXPECT_EQ(sim.engine.physics.bodyCount(), 1);
}

TEST_F(Contacts, ABadShapeIsAnErrorNotAnAbort) {
    const std::vector<Vec2> polygons[] = {{{0, 0}, {9, 9}},
                                          {{0, 0}, {5, 5}, {10, 10}},
                                          {{0, 0}, {0.01f, 0}, {0, 0.01f}},
                                          {{0, 0}, {NAN, 0}, {0, 9}},
                                          std::vector<Vec2>(9)};
    for (const auto& vertices : polygons)
        EXPECT_THROW(sim.engine.stage.add<Sensor>(BodyParams{.elements = {{.vertices = vertices}}}), Error);
}

TEST(FileNames, CannotReachOutsideTheirDirectory) {
    Simulation sim;
    Files& files = sim.engine.files;
    // The file must really exist, or the refusals below could be put down to its absence. The last
    // read shows that it was neither overwritten nor removed.
    ASSERT_TRUE(files.write("secret", "text", Directory::Temporary));
    const std::string absolute = files.fullPath("secret", Directory::Temporary);
    for (const std::string& name :
         {std::string("../temporary/secret"), std::string("a/../../temporary/secret"), absolute}) {
        EXPECT_EQ(files.read(name, Directory::Documents), std::nullopt) << name;
        EXPECT_FALSE(files.write(name, "other")) << name;
        EXPECT_FALSE(files.remove(name)) << name;
    }
    EXPECT_THAT(files.list("../temporary", Directory::Documents), IsEmpty());
    EXPECT_FALSE(files.write("new", "text", Directory::Resource));
    EXPECT_EQ(files.read("secret", Directory::Temporary), "text");
}

} // namespace
} // namespace kipzo
