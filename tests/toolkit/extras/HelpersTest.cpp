/*
 * Covers helpers that need little or no interface: frame driven tweens, easing curves, collision
 * filters and the conversion of layout files between resolutions. Tweens are checked by advancing
 * simulated frames and reading the object they change. Filters and curves are plain calculations,
 * compared with exact bits or with known points of each curve. Layouts are read from simulated
 * resources, and their converted forms are read back from the temporary directory.
 */
#include "toolkit/Environment.hpp"
#include "toolkit/extras/ExtrasFixture.hpp"
#include "toolkit/extras/FixResolution.hpp"
#include "toolkit/extras/FrameTweens.hpp"
#include "toolkit/extras/PhysicCollisionFilter.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

// The tweens are built on the engine of the base fixture and share one box as their target.
struct Tweens : ExtrasFixture {
    FrameTweens tweens{engine};
    DisplayObject& object = stage.insert(box());
};

TEST_F(Tweens, RunThroughAPauseAndEndExactly) {
    FrameTweens::Values seen;
    tweens.to(object, {.x = 100,
                       .extraProperties = {{"rotation", &object.rotation, 40}},
                       .onUpdate = [&](const auto& values) { seen = values; },
                       .onComplete = note("done")});
    // Timers and transitions both stand still, so the tween can only advance by the engine's
    // frames.
    engine.timers.pauseAll();
    engine.transitions.pauseAll();
    sim.run(250ms);
    // After 250 ms both values have covered the same three quarters of their way: 75 of 100 and 30
    // of 40.
    EXPECT_EQ(seen, (FrameTweens::Values{{"x", 75}, {"rotation", 30}}));
    sim.run(1s);
    EXPECT_EQ(object.x, 100);
    EXPECT_EQ(object.rotation, 40);
    EXPECT_THAT(news(), ElementsAre("done"));

    const auto& log = startLog();
    // A duration of zero must reach its target on the next frame without dividing by it. The last
    // argument asks for the log line on completion.
    const std::string id = tweens.to(object, {.alpha = 0, .time = 0ms}, true);
    sim.step();
    EXPECT_EQ(object.alpha, 0);
    EXPECT_EQ(log.back(), "easing id =" + id + " is completed");
}

TEST_F(Tweens, EndOnlyByTheirOwnIdOrWithTheirTarget) {
    // The count is compared at the end: once no tween is left, none of their listeners may remain
    // on the engine.
    const std::size_t listeners = engine.listenerCount();
    const std::string first = tweens.to(object, {.x = 100, .onComplete = note("first")});
    tweens.to(object, {.y = 100, .onComplete = note("second")});
    tweens.to(object, {.alpha = 0, .time = 2s, .onComplete = note("third")});
    // The other tweens share this target and must go on, so x stays at 0 while y still reaches
    // 100. An unknown id in the next line is ignored.
    tweens.cancel(first);
    tweens.cancel("unknown");
    sim.run(1s);
    EXPECT_EQ(object.position(), (Vec2{0, 100}));
    // The third tween has half of its two seconds left. Losing its target ends it without a
    // completion callback.
    object.remove();
    sim.run(2s);
    EXPECT_THAT(news(), ElementsAre("second"));
    EXPECT_EQ(engine.listenerCount(), listeners);
}

TEST(Penner, CurvesGiveThePublishedValues) {
    using namespace penner;
    // Each row is a curve, the share of time that has passed and the share of the change it should
    // give. The exponential curves miss their ends slightly: inExpo begins at 1/1024, not 0, and
    // outExpo ends at 1023/1024.
    const std::tuple<Curve, float, float> cases[] = {
        {linear, 0.25, 0.25},        {inQuad, 0.5, 0.25},          {outCubic, 0.5, 0.875},
        {inOutQuart, 0.25, 0.03125}, {inOutQuint, 0.75, 0.984375}, {inSine, 1, 1},
        {outSine, 1 / 3.f, 0.5},     {inExpo, 0, 1 / 1024.f},      {outExpo, 1, 1023 / 1024.f},
        {inOutExpo, 0, 1 / 2048.f},  {inCirc, 0.6, 0.2},           {inOutCirc, 0.7, 0.9}};
    // Arguments are elapsed time, duration, start and change. For inCirc at 0.6 that is 120 of
    // 200, and the result is 10 + 100 x 0.2 = 30.
    for (const auto& [curve, time, share] : cases)
        EXPECT_NEAR(curve(time * 200, 200, 10, 100), 10 + 100 * share, 0.001) << time << " " << share;
}

using Helpers = ExtrasFixture;

TEST_F(Helpers, CollisionRulesJoinNamedTypesBothWays) {
    PhysicCollisionFilter filters;
    // Each new type takes the next free bit. The repeated "Enemy" takes none, which leaves 4 for
    // "Item".
    filters.addNewTypes({"Player", "Enemy", "Item", "Enemy"});
    std::vector<std::string> names{"Item", "Ghost", "Enemy"};
    filters.addCollisionRules("Player", names);
    // Names that were found are taken out of the caller's list, so what remains are the unknown
    // ones.
    EXPECT_THAT(names, ElementsAre("Ghost"));
    const auto& log = startLog();
    filters.dump(engine);
    // Player collides with 2 + 4 = 6, and the other two get Player's bit 1 in return, though the
    // rule was stated only once.
    EXPECT_THAT(log, ElementsAre("Dump physic collision filter setting ...", "",
                                 " Type           |   Category |   MaskBits |",
                                 "----------------|------------|------------|",
                                 " Player         |          1 |          6 |",
                                 " Enemy          |          2 |          1 |",
                                 " Item           |          4 |          1 |"));

    filters.clear();
    EXPECT_THAT([&] { filters.getCollisionFilter("Player"); }, failsWith("Cannot find type: Player"));
    names.clear();
    // One name more than the 16 category bits can hold.
    for (int i = 1; i <= 17; ++i)
        names.push_back(std::to_string(i));
    EXPECT_THAT([&] { filters.addNewTypes(names); }, failsWith("You reached maximum type!!!"));
    // The first 16 types remain registered after the failure. The last of them has bit 15, 0x8000,
    // and may collide with all 16, itself included; the seventeenth name adds nothing.
    filters.addCollisionRules("16", names);
    EXPECT_EQ(filters.getCollisionFilter("16").categoryBits, 0x8000);
    EXPECT_EQ(filters.getCollisionFilter("16").maskBits, 0xffff);
}

TEST_F(Helpers, LayoutsAreConvertedIntoTheTemporaryDirectory) {
    using namespace FixResolution;
    const std::string phone = "OrbelGUI/a_iphone4.gui";
    const std::string pad = "OrbelGUI/b_ipad.gui";
    sim.addResource(phone, R"({"resolution": "iPhone4", "atlases": ["a_hd"], "objects": [
        {"type": "PointPlaceholder", "X": 101, "Y": 40, "Width": 50}, {"X": 101, "Y": 100, "Width": 51, "a": 1}]})");
    sim.addResource(pad, R"({"resolution": "iPad", "atlases": ["a_hdl"], "objects": [{"X": 101.5}]})");
    // A file that was not written reads as null, so a comparison fails instead of the helper
    // throwing.
    const auto written = [&](const std::string& name) {
        return decodeFile(engine, "OrbelGUI/" + name + ".gui", Directory::Temporary).value_or(nullptr);
    };

    const auto& log = startLog();
    // The layout says iPhone4, which is not what this conversion starts from, so it is refused
    // without a message. A file that cannot be read is reported in the log, and in neither case is
    // anything written.
    EXPECT_FALSE(convertHdL_to_SHd(engine, phone));
    EXPECT_FALSE(convertHd_to_HdL(engine, "none.gui"));
    EXPECT_THAT(log, ElementsAre("Can't convert none.gui"));
    EXPECT_THAT(engine.files.list("OrbelGUI", Directory::Temporary), IsEmpty());

    EXPECT_TRUE(convert_Hd_to_Sd(engine, phone));
    // Ordinary values are halved and halves rounded up: 101 gives 51 and a width of 51 gives 26. A
    // placeholder keeps its width, and its coordinates end 9 below the halved ones: 51 - 9 = 42
    // and 20 - 9 = 11. Keys without a size, such as "a", are left alone.
    EXPECT_EQ(written("a_iphone"), R"({"resolution": "iPhone", "atlases": ["a_sd"], "objects": [
        {"type": "PointPlaceholder", "X": 42, "Y": 11, "Width": 50}, {"X": 51, "Y": 50, "Width": 26, "a": 1}]})"_json);
    convertHd_to_HdL(engine, phone);
    EXPECT_EQ(written("a_ipad")["atlases"][0], "a_hdl");
    convertHdL_to_SHd(engine, pad);
    // Here values are doubled, 101.5 to 203, and the names of both file and atlas change with the
    // resolution.
    EXPECT_EQ(written("b_ipad3"),
              R"({"resolution": "iPad3", "atlases": ["a_semihd"], "objects": [{"X": 203}]})"_json);
    modifyY(engine, phone, -10.5);
    // 100 - 10.5 = 89.5 is rounded up to 90. The file keeps its name, as the resolution does not
    // change.
    EXPECT_EQ(written("a_iphone4")["objects"][1]["Y"], 90);
}

} // namespace

} // namespace kipzo
