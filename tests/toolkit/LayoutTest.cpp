/*
 * Builds screens from layout and widget definition resources written in the tests, and checks
 * where the objects land and which properties reach them. The fixture supplies one atlas and one
 * resolution profile, and each test adds the layouts it needs. Loading a screen picks the first
 * layout that suits the current profile, then creates widgets through their definitions, so these
 * have to be loaded earlier. Positions are worked out for a stage of 800 by 640 on a screen that
 * shows 168 more at either side.
 */
#include "toolkit/ActionButton.hpp"
#include "toolkit/ActionZoomButton.hpp"
#include "toolkit/ToggleButton.hpp"
#include "toolkit/ToolkitFixture.hpp"
#include "toolkit/WidgetDefinition.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

using testing::ElementsAre;

struct Layouts : ToolkitFixture {
    OrbelUI& ui = toolkit.ui;

    Layouts() {
        addAtlas(
            "ui",
            R"({"frames": [{"name": "bar.png", "textureRect": {"x": 0, "y": 0, "width": 100, "height": 25}}]})");
        addProfile("phone", 640, 960);
        ui.addSupportedResolutions({"phone"});
    }

    // The doubled braces are how fmt writes literal ones; the same goes for the layouts below.
    void addProfile(const std::string& name, int width, int height) {
        sim.addResource("OrbelGUI/" + name + ".resolution",
                        fmt::format(R"({{"width": {}, "height": {}, "type": "HD"}})", width, height));
    }

    // The objects are given without their brackets, separated by commas. An empty text makes a
    // valid layout that has no objects.
    void addLayout(const std::string& name, std::string_view objects, std::string_view profile = "phone") {
        sim.addResource("OrbelGUI/" + name + ".gui",
                        fmt::format(R"({{"resolution": "{}", "atlases": ["ui_hd"], "objects": [{}]}})",
                                    profile, objects));
    }
};

TEST_F(Layouts, TheNearestProfileWinsAndIsExactBelowADistanceOf18) {
    // The profile is written upright, 640 by 960, and turned to match the landscape screen.
    EXPECT_EQ(ui.currentProfile().size, (Size{960, 640}));
    // Measured against 800 by 640, "far" is 18 too wide and so just misses being exact. "near",
    // once turned, is off by 10 and 7, and "asNear" by 17 in its width.
    addProfile("far", 818, 640);
    addProfile("near", 647, 810);
    addProfile("asNear", 783, 640);

    ui.addSupportedResolutions({"phone", "far"});
    EXPECT_TRUE(ui.currentProfile().smartLayout);
    ui.addSupportedResolutions({"far", "near", "asNear"});
    EXPECT_EQ(ui.currentProfile().name, "near");
    EXPECT_FALSE(ui.currentProfile().smartLayout);
}

TEST_F(Layouts, ObjectsFillTheirBoxesCountedFromTheScreensEdgesAsAtTheFirstLoad) {
    // No profile called "tablet" is in use, so the load passes over this layout and goes on to
    // "card".
    addLayout("tablet", "", "tablet");
    addLayout("card", R"(
        {"type": "Sprite", "Name": "bar", "source": "bar.png", "X": -100, "Y": -50, "Width": 50, "Height": 50,
         "AlignHorizontal": "right", "AlignVertical": "bottom", "RevertX": true, "AnchorY": 0},
        {"type": "PointPlaceholder", "Name": "spot", "X": 100, "Y": 200, "Width": 40, "Height": 20},
        {"type": "RectanglePlaceholder", "Name": "area", "X": 0, "Y": 0, "Width": 40, "Height": 20,
         "AlignHorizontal": "center", "AlignVertical": "center"})");

    // The second round asks for no padding but gets the same places, because a screen keeps the
    // choice of its first load under that name.
    for (const bool noScreenPad : {false, true}) {
        const auto gui = ui.loadGUI({"padded", {"tablet", "card"}, noScreenPad});
        // The right edge is at 968, so -100 puts the box at 868 to 918, and -50 from the bottom at
        // 640 gives 590.
        EXPECT_EQ(gui->get("bar").contentBounds(), (Rect{868, 590, 918, 640}));
        // The picture is 100 wide and the box 50, which makes 0.5, negative because it is
        // mirrored.
        EXPECT_EQ(gui->get("bar").xScale, -0.5f);
        EXPECT_EQ(gui->get("bar").y, 590);
        // A point is the middle of its box: -168 + 100 + 20 is -48, and 200 + 10 is 210.
        EXPECT_EQ(gui->point("spot"), (Vec2{-48, 210}));
        EXPECT_EQ(gui->rect("area"), (Rect{400, 320, 440, 340}));
    }
    // A new name with the same layout does follow the flag. Counted from 0 instead of -168, the
    // point is at 120.
    EXPECT_EQ(ui.loadGUI({"plain", {"card"}, true})->point("spot"), (Vec2{120, 210}));
    EXPECT_THAT([&] { ui.loadGUI({"none", {"tablet"}}); }, failsWith("Cannot load none"));
    // A layout whose resource is absent is an error that names it, unlike one for another profile,
    // which is passed over.
    EXPECT_THAT([&] { ui.loadGUI({"none", {"missing"}}); }, failsWith("missing.gui"));
}

TEST_F(Layouts, WidgetsGetThePropertiesThatTheirDefinitionLists) {
    addLayout("card", R"({"type": "ActionButton", "Name": "ok", "X": 200, "Y": 0, "Width": 200, "Height": 50,
        "normal": "bar.png", "active": "bar.png", "disabled": "", "text": "unlisted", "disabledSound": "no"})");
    // Without a definition the class cannot be built, and the message names it.
    EXPECT_THAT([&] { ui.loadGUI({"card", {"card"}}); }, failsWith("ActionButton"));

    sim.addResource("JorvUtils/ActionButton.widgetdef", R"({"properties": {
        "normal": {"type": "DisplayObject", "setInConstructor": true},
        "active": {"type": "DisplayObject", "setInConstructor": true},
        "disabled": {"type": "DisplayObject", "setInConstructor": true},
        "disabledSound": {"type": "string"}}})");
    ui.loadWidgetDefinitions({"ActionButton"});
    Gui& gui = stage.insert(ui.loadGUI({"card", {"card"}}));
    auto& button = gui.get<ActionButton>("ok");
    listen(button.performAction, "ok");
    // The box runs from 32 to 232 and down to 50. This point near its corner would miss the bar at
    // its natural 100 by 25, so the button must fill the box.
    sim.tap({40, 45});

    EXPECT_THAT(news(), ElementsAre("ok"));
    // The two children are the normal and the active picture. The "text" of the record is not in
    // the definition, so it makes no label.
    EXPECT_EQ(button.numChildren(), 2u);
    EXPECT_EQ(button.disabledSound, "no");
    // An object of another class is reported like one that does not exist.
    EXPECT_THAT([&] { gui.get<ToggleButton>("ok"); }, failsWith("card has no such object: ok"));
}

TEST_F(Layouts, ADefinitionListsOnlyWhatItsClassTakesAsItTakesIt) {
    // Each row breaks one rule: an unknown class, an unknown property, a wrong type, and the
    // constructor flag set or left out against what the class expects.
    const struct {
        const char* className;
        const char* properties;
        const char* fault;
    } cases[] = {
        {"Button", "", "Unknown widget class Button"},
        {"ActionButton", R"("colour": {"type": "string"})", "ActionButton has no property 'colour'"},
        {"ActionZoomButton", R"("scale": {"type": "string", "setInConstructor": true})",
         "The property 'scale' of ActionZoomButton is of the type number"},
        {"ToggleButton", R"("soundFx": {"type": "string", "setInConstructor": true})",
         "The property 'soundFx' of ToggleButton is not set in the constructor"},
        {"ExpandableButton", R"("zoomInNormal": {"type": "DisplayObject"})",
         "The property 'zoomInNormal' of ExpandableButton is set in the constructor"},
    };
    for (const auto& [className, properties, fault] : cases) {
        sim.addResource(fmt::format("JorvUtils/{}.widgetdef", className),
                        fmt::format(R"({{"properties": {{{}}}}})", properties));
        // The fault shows when the definition is loaded, before any layout uses the widget.
        EXPECT_THAT([&] { ui.loadWidgetDefinitions({className}); }, failsWith(fault));
    }
}

TEST_F(Layouts, TheConstructorTakesItsParametersFromTheDefinitionAndTheFieldsTheRest) {
    sim.addResource("JorvUtils/ActionZoomButton.widgetdef", R"({"properties": {
        "normal": {"type": "DisplayObject", "setInConstructor": true},
        "scale": {"type": "number", "setInConstructor": true},
        "text": {"type": "string", "setInConstructor": true},
        "textColor": {"type": "string", "setInConstructor": true},
        "disabledSound": {"type": "string"}}})");
    const WidgetDefinition definition(toolkit, "ActionZoomButton");
    // The record names bar.png, which has to be loaded before a widget can be created from it.
    toolkit.textures.loadAtlas("ui_hd", false);
    const Json button{{"normal", "bar.png"}, {"text", "go"}, {"disabledSound", "no"}};
    const Color brown = Color::fromBytes(66, 33, 11);

    // A colour needs three numbers. A null, a pair or a word falls back to brown instead of
    // failing.
    const std::pair<Json, Color> colours[] = {
        {"255,128,0", Color::fromBytes(255, 128, 0)}, {nullptr, brown}, {"255,128", brown}, {"red", brown}};
    for (const auto& [textColor, shown] : colours) {
        Json record = button;
        record["textColor"] = textColor;
        const auto made = definition.create(record);
        EXPECT_EQ(dynamic_cast<ActionZoomButton&>(*made).text->color, shown) << textColor;
    }

    Json record = button;
    // The number arrives as text and is converted, although the definition calls the property a
    // number.
    record["scale"] = "0.8";
    const auto made = definition.create(record);
    EXPECT_EQ(made->xScale, 0.8f);
    EXPECT_EQ(made->disabledSound, "no");
}

} // namespace

} // namespace kipzo
