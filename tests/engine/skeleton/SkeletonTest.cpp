/*
 * Reads small skeletons from JSON text and checks the poses, events and load errors that come out
 * of them. One figure serves the fixture's tests, either posed directly at a given time or played
 * through an AnimationState whose callbacks write to a log. Local bone values follow from a pose,
 * while world values and display placements are read after updateWorldTransform. The IK tests
 * build a separate limb whose lengths make a 30-40-50 triangle, and the reader test feeds in one
 * fault per case.
 */
#include "engine/Error.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/SkeletonReader.hpp"

#include <gmock/gmock.h>

namespace kipzo::skeleton {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Compares by distance, so being 0.02 off in x alone already fails. The casts let a test pass ints
// or doubles.
MATCHER_P2(IsNear, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return (arg - Vec2{float(x), float(y)}).length() < 0.02f;
}

// The hand is listed before its ancestors, so the reader has to put parents first: root becomes
// bone 0, arm 1 and hand 2. The slots keep the order of the text.
constexpr std::string_view figure = R"({
  "bones": [{"name": "hand", "parent": "arm", "x": 10}, {"name": "root"},
            {"name": "arm", "parent": "root", "x": 5, "rotation": 90, "scaleX": 2}],
  "slots": [{"name": "sleeve", "bone": "arm", "attachment": "plain"},
            {"name": "glove", "bone": "hand", "attachment": "open"},
            {"name": "reach", "bone": "hand", "attachment": "box"}],
  "skins": {"default": {"sleeve": {"plain": {"rotation": 270}},
                        "glove": {"open": {"x": 1, "y": 3}, "shut": {"name": "fist"}},
                        "reach": {"box": {"type": "boundingbox", "vertices": [0, 0, 4, 0, 4, 2]}}},
            "armour": {"glove": {"shut": {"path": "gauntlet", "name": "fist"}}}},
  "events": {"tick": {"int": 7, "string": "soft"}},
  "animations": {
    "wave": {
      "bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": 360}],
                        "translate": [{"time": 0, "x": 1, "curve": "stepped"}, {"time": 1, "x": 9}],
                        "scale": [{"time": 0, "curve": [0.42, 0, 1, 1]}, {"time": 1, "x": 2}]}},
      "slots": {"glove": {"attachment": [{"time": 0.25, "name": "shut"}, {"time": 0.75, "name": null}],
                          "color": [{"time": 0}, {"time": 1, "color": "ff000000"}]}},
      "drawOrder": [{"time": 0.5, "slots": ["glove", "reach", "sleeve"]}, {"time": 0.75}],
      "events": [{"time": 0, "name": "tick"}, {"time": 0.5, "name": "tick", "string": "loud"}]},
    "still": {}}})";

class SkeletonTest : public testing::Test {
protected:
    // Goes around state, so no entry advances and no callback runs.
    void poseAt(float time) { skeleton.apply(*skeleton.data().findAnimation("wave"), time); }

    // The step of zero comes before the callbacks are set and so uses up the tick at time 0
    // unlogged. Without it, a log of "wave" would begin with "soft7".
    TrackEntry& playLogged(std::string_view name, bool isLooping) {
        TrackEntry& entry = state.setAnimation(0, name, isLooping);
        state.step(0);
        entry.onEvent = [this](int, const Event& event) {
            log.push_back(event.stringValue + std::to_string(event.intValue));
        };
        entry.onComplete = [this](int, int passes) { log.push_back("end" + std::to_string(passes)); };
        return entry;
    }

    // The state is built from the skeleton, and arm and glove refer into it, so the skeleton must
    // be declared first.
    Skeleton skeleton{readSkeleton(figure, "figure.json")};
    AnimationState state{skeleton};
    const Bone& arm = skeleton.bones()[1];
    const Slot& glove = skeleton.slots()[1];
    std::vector<std::string> log;
};

TEST_F(SkeletonTest, PicturesFollowTheirBonesOntoTheDisplay) {
    skeleton.updateWorldTransform();
    // The arm at (5, 0) is turned by 90 and stretches its x by 2, which puts the hand at (5, 20).
    // The picture's offset (1, 3) becomes (2, 3), turned to (-3, 2), giving (2, 22). The display's
    // y runs downwards, hence -22 and -90.
    EXPECT_THAT(skeleton.place(1).position, IsNear(2, -22));
    EXPECT_EQ(skeleton.place(1).rotation, -90);
    EXPECT_THAT(skeleton.place(1).scale, IsNear(2, 1));
    // The plain attachment adds 270 to the arm's 90, so the stretch along the bone's x falls on
    // the picture's y.
    EXPECT_THAT(skeleton.place(0).scale, IsNear(1, 2));
    // The box stays in the skeleton's own space with y upwards: its corners land on (5, 20), (5,
    // 28) and (3, 28).
    EXPECT_THAT(skeleton.boundingBox()->center(), IsNear(4, 24));
}

TEST_F(SkeletonTest, KeysAreLinearSteppedOrCurvedOnTopOfTheSetupPose) {
    poseAt(0.5f);
    // Rotation and translation are added to the setup pose, 90 + 180 and 5 + 1, while scale
    // multiplies it. The angle key of 360 is a full turn and must not be reduced to 0.
    EXPECT_FLOAT_EQ(arm.local.rotation, 270);
    EXPECT_EQ(arm.local.position.x, 6);
    EXPECT_NEAR(arm.local.scale.x, 2 * 1.3153, 0.005);
    EXPECT_FLOAT_EQ(glove.color.a, 0.5f);
    // The key sits exactly at 0.5 and already counts at its own time.
    EXPECT_THAT(std::vector(skeleton.drawOrder().begin(), skeleton.drawOrder().end()), ElementsAre(1, 2, 0));

    // Past the last key its values hold, so x is 5 + 9. The draw order key without slots brings
    // back the setup order.
    poseAt(3);
    EXPECT_EQ(arm.local.position.x, 14);
    EXPECT_EQ(glove.attachment, nullptr);
    EXPECT_EQ(skeleton.drawOrder()[0], 0);
}

TEST_F(SkeletonTest, ASkinReplacesSomeAttachmentsAndBorrowsTheRest) {
    poseAt(0.3f);
    EXPECT_EQ(glove.attachment->name, "fist");
    EXPECT_TRUE(skeleton.setSkin("armour"));
    EXPECT_FALSE(skeleton.setSkin("silk"));
    skeleton.setToSetupPose();
    poseAt(0.1f);
    // Before the first attachment key at 0.25 the setup's "open" shows. The armour skin has none,
    // so it comes from the default skin.
    EXPECT_EQ(glove.attachment->name, "open");
    poseAt(0.3f);
    // A path takes precedence over a name. This also shows that the failed change to "silk" left
    // the armour on.
    EXPECT_EQ(glove.attachment->name, "gauntlet");
}

TEST_F(SkeletonTest, ALoopReportsEveryEventAndPassInOrderEvenWithinOneStep) {
    playLogged("wave", true);
    state.step(0.4f);
    EXPECT_TRUE(log.empty());
    state.step(1.85f);
    // The step runs from 0.4 to 2.25 and crosses 0.5, 1, 1.5 and 2. At a seam the end of a pass is
    // reported before the tick that opens the next one. "loud" replaces the event's default string
    // but keeps its default int of 7.
    EXPECT_THAT(log, ElementsAre("loud7", "end1", "soft7", "loud7", "end2", "soft7"));
    EXPECT_NEAR(arm.local.rotation, 180, 0.01);
}

TEST_F(SkeletonTest, AnAnimationPlayedOnceEndsOnceAndKeepsItsLastPose) {
    playLogged("wave", false);
    for (int frame = 0; frame < 60; ++frame)
        state.step(1.f / 60);
    EXPECT_THAT(log, ElementsAre("loud7", "end1"));
    state.step(5);
    EXPECT_EQ(state.current(0), nullptr);
    // The entry is gone, yet the arm stays at 90 + 360.
    EXPECT_EQ(arm.local.rotation, 450);

    log.clear();
    playLogged("still", false);
    // An animation without keys has no length, but the zero step in playLogged must not swallow
    // its end: it is reported by the first step that takes time.
    state.step(0.01f);
    EXPECT_THAT(log, ElementsAre("end1"));
    EXPECT_THROW(state.setAnimation(0, "dance", true), Error);
}

TEST_F(SkeletonTest, AnEntryReplacedByItsOwnCallbackFallsSilent) {
    // The callback runs at the tick at 0.5 and replaces the very entry being stepped, from inside
    // that step. The old entry must drop its remaining events and passes, and the new one must not
    // receive the 2.5 seconds left over, which would turn the arm to 270.
    playLogged("wave", true).onEvent = [this](int, const Event&) { playLogged("wave", true); };
    state.step(3);
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(arm.local.rotation, 90, 0.01);
}

// Both arguments are pasted in as raw JSON: root follows a finished member, so it must be empty or
// begin with a comma. The hand lies 30 from the arm's joint and is 40 long, and the goal is 50
// away. As the hand's offset (24, 18) is not on the arm's x axis, a solver has to allow for that
// angle.
Skeleton limb(const std::string& root, const std::string& constraint) {
    Skeleton skeleton(readSkeleton(R"({"bones": [{"name": "root")" + root + R"(},
        {"name": "goal", "parent": "root", "x": 30, "y": 40}, {"name": "arm", "parent": "root", "rotation": 200},
        {"name": "hand", "parent": "arm", "x": 24, "y": 18, "length": 40}],
        "ik": [{"target": "goal", )" + constraint +
                                       "}]}",
                                   "limb.json"));
    skeleton.updateWorldTransform();
    // The second update starts from a limb that is already solved and must give the same result.
    skeleton.updateWorldTransform();
    return skeleton;
}

TEST(SkeletonIk, TwoBonesReachTheTargetWithEitherBendAndInAMirror) {
    const std::string both = R"("bones": ["arm", "hand"])";
    const Skeleton positive = limb("", both);
    EXPECT_THAT(positive.bones()[3].world.position, IsNear(30, 0));
    EXPECT_THAT(positive.bones()[3].toWorld.apply(Vec2{40, 0}), IsNear(30, 40));

    const Skeleton negative = limb("", both + R"(, "bendPositive": false)");
    // This is the elbow at (30, 0) mirrored across the line from the joint to the goal.
    EXPECT_THAT(negative.bones()[3].world.position, IsNear(-8.4, 28.8));
    EXPECT_THAT(negative.bones()[3].toWorld.apply(Vec2{40, 0}), IsNear(30, 40));

    EXPECT_THAT(limb(R"(, "flipX": true)", both).bones()[3].toWorld.apply(Vec2{40, 0}), IsNear(-30, 40));
}

TEST(SkeletonIk, OneBoneTurnsTowardsTheTargetByItsMixWithoutCreeping) {
    // The goal lies at 53.13 degrees, so half the way from 200 is 126.57. If the second update
    // went on from there, it would give 89.85.
    EXPECT_NEAR(limb("", R"("bones": ["arm"], "mix": 0.5)").bones()[2].world.rotation, (200 + 53.13) / 2,
                0.01);
}

TEST(SkeletonReader, ABrokenFileGivesAnErrorThatNamesItAndTheFault) {
    // Both prefixes are left open, so each case has to supply its own closing brackets.
    const std::string root = R"({"bones": [{"name": "root"}], )";
    const std::string animated = root + R"("slots": [{"name": "s", "bone": "root"}], "animations": {"a": )";
    const std::pair<std::string, std::string> cases[] = {
        {"{\"bones\": [", "parse error"},
        {R"({"bones": [{"name": "a", "parent": "ghost"}]})", "ghost"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "cycle"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "two bones"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "must be number"},
        {root + R"("slots": [{"name": "s", "bone": "root", "color": "red"}]})", "colour"},
        {root + R"("slots": [{"name": "s", "bone": "root", "attachment": "hat"}]})", "hat"},
        {root + R"("skins": {"default": {"lost": {"k": {}}}}})", "no slot \"lost\""},
        {root + R"("ik": [{"bones": ["root", "root"], "target": "root"}]})", "IK"},
        {animated + R"({"bones": {"root": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})", "out of order"},
        {animated + R"({"drawOrder": [{"slots": ["s", "s"]}]}}})", "every slot once"},
        {animated + R"({"events": [{"name": "boom"}]}}})", "no event \"boom\""},
    };
    // The message must hold the file's name as well as the fault.
    for (const auto& broken : cases)
        EXPECT_THAT([&] { readSkeleton(broken.first, "bad.json"); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr("bad.json"), HasSubstr(broken.second))));
}

} // namespace
} // namespace kipzo::skeleton
