/*
 * Drives Spine skeletons through small JSON resources written in the tests and checks what reaches
 * the screen, the log and the callbacks. The fixture registers one doll; a test puts it on the
 * stage, plays it or steps it by hand, and compares the names of the drawn pictures. The list of
 * requested frames gathers over a whole test, so it also shows which pictures were not asked for
 * twice.
 */
#include "effects/EffectsFixture.hpp"
#include "effects/SpineObjectComponent.hpp"

namespace kipzo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SpineObjectTest : public EffectsFixture {
protected:
    // The cape slot comes first, so it lies behind the face, and it has no attachment until the
    // dress animation gives it one.
    SpineObjectTest() {
        sim.addResource("Spine/spine_data/doll.json", R"({
          "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 50, "length": 9}],
          "slots": [{"name": "cape", "bone": "root"}, {"name": "face", "bone": "head", "attachment": "smile"}],
          "skins": {"default": {"cape": {"cape": {"rotation": 30}}, "face": {"smile": {}, "wink": {}}},
                    "hurt": {"face": {"smile": {"path": "frown"}}}},
          "events": {"tick": {}},
          "animations": {
            "animation": {"slots": {"face": {"attachment": [{"name": "smile"}, {"time": 0.5, "name": "wink"}]}},
                          "events": [{"time": 0.75, "name": "tick"}], "duration": 1},
            "dress": {"slots": {"cape": {"attachment": [{"time": 0.1, "name": "cape"}, {"time": 0.9}]}},
                      "bones": {"root": {"scale": [{"time": 0.3, "x": 2}]}},
                      "drawOrder": [{"time": 0.5}]}}})");
    }

    SpineObject& doll(float scale = 1, bool dontScaleWithDefaultValue = false) {
        auto& object =
            engine.stage.insert(spines.createSpineObject("doll", scale, dontScaleWithDefaultValue));
        object.setPosition({400, 300});
        return object;
    }

    SpineObjectComponent spines{engine, frames};
};

TEST_F(SpineObjectTest, PicturesAppearWithPlayAndAreMadeOnce) {
    SpineObject& object = doll();
    EXPECT_TRUE(drawn().empty());
    object.play();
    EXPECT_THAT(drawn(), ElementsAre("smile.png"));
    object.updateSpine(0.6f);
    EXPECT_THAT(drawn(), ElementsAre("wink.png"));
    // The clock now stands at 1.2 s of a 1 s loop, which is 0.2 again, before the change to the
    // wink at 0.5.
    object.updateSpine(0.6f);
    EXPECT_THAT(drawn(), ElementsAre("smile.png"));
    EXPECT_THAT(askedFrames, ElementsAre("smile.png", "wink.png"));
}

TEST_F(SpineObjectTest, ImageScalesEnlargeThePicturesButNotTheBones) {
    spines.setDefaultScale(2);
    SpineObject& inLevel = doll(1.5f);
    SpineObject& onScreen = doll(1.5f, true);
    inLevel.play();
    onScreen.play();
    // Both centres stay 50 above the object's 300 because the head bone is not scaled. The default
    // scale of 2 doubles 30 x 15 to 60 x 30 only for the object that did not opt out.
    EXPECT_EQ(inLevel.contentBounds(), Rect::around({400, 250}, {60, 30}));
    EXPECT_EQ(onScreen.contentBounds(), Rect::around({400, 250}, {30, 15}));
}

TEST_F(SpineObjectTest, ALatePictureLiesOnTopUntilTheDrawOrderIsSet) {
    SpineObject& object = doll();
    object.play(true, "dress");
    object.updateSpine(0.2f);
    EXPECT_THAT(drawn(), ElementsAre("smile.png", "cape.png"));
    object.updateSpine(0.2f);
    object.updateSpine(0.2f);
    EXPECT_THAT(drawn(), ElementsAre("cape.png", "smile.png"));
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Bone: root, slot: cape, attachment: cape")));
    // At 1.6 s the run is past its last key at 0.9, which takes the cape off. Looping over 0.9 s
    // would land on 0.7, with the cape on, so the true given to play makes it run once.
    object.updateSpine(1);
    EXPECT_THAT(drawn(), ElementsAre("smile.png"));
}

TEST_F(SpineObjectTest, TheDrawingAidsShowTheBonesAndTheBoundingBox) {
    sim.addResource("Spine/spine_data/stick.json", R"({
      "bones": [{"name": "root", "rotation": 90, "length": 40}],
      "slots": [{"name": "box", "bone": "root", "attachment": "box"}],
      "skins": {"default": {"box": {"box": {"type": "boundingbox", "vertices": [10, -20, 60, -20, 60, 30]}}}}})");
    SpineObject& stick = engine.stage.insert(spines.createSpineObject("stick"));
    stick.setPosition({400.5f, 300.5f});
    stick.updateSpine(0);
    stick.binding.debug = stick.binding.debugAabb = true;

    const Screenshot shot = sim.screenshot();
    constexpr Color red{1, 0, 0, 1};
    constexpr Color green{0, 1, 0, 1};
    EXPECT_EQ(shot.pixel(400, 270), red);
    EXPECT_EQ(shot.pixel(400, 250), black);
    EXPECT_EQ(shot.pixel(401, 301), green);
    // The 90 degree turn maps a vertex (x, y) to (-y, x), so the triangle spans x 370.5 to 420.5
    // and y 240.5 to 290.5 on the screen. This pixel lies on the left side of that box but on no
    // side of the triangle.
    EXPECT_EQ(shot.pixel(370, 270), green);
    EXPECT_EQ(shot.pixel(390, 240), green);
    EXPECT_EQ(shot.pixel(390, 270), black);
}

TEST_F(SpineObjectTest, AnUnknownSkinWarnsAndKeepsTheCurrentOne) {
    SpineObject& object = doll();
    object.setSkin("hurt");
    object.setSkin("golden");
    object.updateSpine(0);
    EXPECT_THAT(drawn(), ElementsAre("frown.png"));
    EXPECT_THAT(takeLog(), ElementsAre("WARNING ------------ Skin not found = golden"));
}

TEST_F(SpineObjectTest, TimeStandsStillWhileHiddenOrWellOffTheScreen) {
    SpineObject& object = doll();
    const TrackEntry& entry = object.play();
    // The limits lie a fifth of 800 x 640 beyond each side, and a position right on a limit still
    // steps. Two places step by 1 s, which gives the time of 2 at the end.
    const std::pair<Vec2, bool> places[] = {{{960, 768}, true}, {{-160, -128}, true}, {{961, 0}, false},
                                            {{-161, 0}, false}, {{0, 769}, false},    {{0, -129}, false}};
    for (const auto& [position, isStepped] : places) {
        object.setPosition(position);
        EXPECT_EQ(object.update(1), isStepped) << position.x << ", " << position.y;
    }
    object.setPosition({});
    object.isVisible = false;
    EXPECT_FALSE(object.update(1));
    EXPECT_EQ(entry.time(), 2);
}

TEST_F(SpineObjectTest, InRealTimeACallbackMayRemoveItsObject) {
    const Ref<SpineObject> object = doll();
    object->stepInRealTime();
    // Asking twice must not step twice: at 60 frames a second 44 frames make 0.73 s, short of the
    // event at 0.75, while doubled steps would have passed it.
    object->stepInRealTime();
    TrackEntry& entry = object->play();
    entry.onEvent = [&](int, const skeleton::Event&) { object->remove(); };
    entry.onComplete = [](int, int) { ADD_FAILURE(); };
    runFrames(44);
    ASSERT_TRUE(object);
    // One large step crosses both the event and the end of the loop; the removal in the event must
    // keep onComplete from being called.
    object->updateSpine(5);
    EXPECT_FALSE(object);
    sim.step();
}

TEST_F(SpineObjectTest, ObjectsShareAParseOnlyWhileTheCacheIsOn) {
    spines.startCacheJson();
    const auto* first = &doll().skeleton.data();
    EXPECT_EQ(&doll().skeleton.data(), first);
    spines.stopAndClearCacheJson();
    sim.addResource("Spine/spine_data/doll.json", "the text is kept, so this is never read");
    EXPECT_NE(&doll().skeleton.data(), first);
    EXPECT_THAT([&] { spines.createSpineObject("ghost"); },
                testing::ThrowsMessage<Error>(HasSubstr("ghost.json")));
}

} // namespace
} // namespace kipzo
