/*
 * Builds a Gui from a JSON layout made for the resolution profile in use. Choosing a profile sets
 * currentProfile_ and layoutSize_, which the later steps share: preloadGUI picks the layout whose
 * resolution names that profile, and resolveAlignment places its records within layoutSize_.
 * loadGUI then loads the atlases and turns the records into objects through build and makeObject.
 * Placed layouts are cached by GUI name, so a profile chosen afterwards does not move them; choose
 * it before the first loadGUI.
 */
#include "toolkit/OrbelUI.hpp"

#include "toolkit/Environment.hpp"
#include "toolkit/Toolkit.hpp"
#include "toolkit/WidgetDefinition.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

// Compared with the sum of both differences, so a profile 10 off in width and 8 off in height is
// already no exact match.
constexpr float exactMatchLimit = 18;

Size contentSize(const Screen& screen) {
    return {screen.contentWidth, screen.contentHeight};
}

float distance(Size a, Size b) {
    return std::abs(a.width - b.width) + std::abs(a.height - b.height);
}

/// Where coordinates count from on one axis.
float alignedOrigin(std::string_view alignment, std::string_view farEdge, float extent, float pad) {
    // The centre takes no pad, and an unknown word counts as the near edge. With an extent of 768
    // and a pad of -20, the centre is 384, the far edge 788 and the near edge -20.
    if (alignment == "center")
        return extent / 2;
    return alignment == farEdge ? extent - pad : pad;
}

// Stretches each axis by itself, and a negative scale mirrors: an object 100 wide in a box 200
// wide gets xScale 2, or -2 with RevertX. The rotation is assigned after the placement, so the box
// describes the object before its turn.
void fitInto(DisplayObject& object, const Rect& box, const Json& record) {
    object.anchorX = record.value("AnchorX", 0.5f);
    object.anchorY = record.value("AnchorY", 0.5f);
    object.xScale = box.width() / object.width() * (record.value("RevertX", false) ? -1 : 1);
    object.yScale = box.height() / object.height() * (record.value("RevertY", false) ? -1 : 1);
    putInPlaceholder(object, {box.left, box.top});
    object.rotation = record.value("Rotation", 0.f);
}

} // namespace

OrbelUI::OrbelUI(Toolkit& toolkit) : toolkit_(toolkit), layoutSize_(contentSize(toolkit.engine.screen)) {
    Engine& engine = toolkit.engine;
    engine.print("OrbelUI: detected device width = {}", layoutSize_.width);
    engine.print("OrbelUI: detected device height = {}", layoutSize_.height);
    engine.print("OrbelUI: orientation = {}",
                 getOrientation(layoutSize_) == Orientation::Landscape ? "landscape" : "portrait");
}

Orientation OrbelUI::getOrientation(Size size) {
    return size.height < size.width ? Orientation::Landscape : Orientation::Portrait;
}

void OrbelUI::addSupportedResolutions(const std::vector<std::string>& names) {
    const Size content = contentSize(toolkit_.engine.screen);
    std::optional<ResolutionProfile> best;
    for (const std::string& name : names) {
        const ResolutionProfile profile = readProfile(name);
        if (!best || distance(profile.size, content) < distance(best->size, content))
            best = profile;
    }
    if (!best)
        throw Error("OrbelUI: No resolution profile");

    currentProfile_ = *best;
    // With content of 1024 by 768, a profile of 1024 by 760 is 8 away and its own size is used for
    // the layout. One of 960 by 640 is 64 + 128 = 192 away, so records align within the content
    // size.
    currentProfile_.smartLayout = distance(best->size, content) >= exactMatchLimit;
    layoutSize_ = currentProfile_.smartLayout ? content : best->size;
    toolkit_.textures.setResolutionType(best->type);
    toolkit_.engine.print("OrbelUI: Using resolution profile: {} ({})", best->name,
                          currentProfile_.smartLayout ? "smart layout" : "exact match");
}

void OrbelUI::loadWidgetDefinitions(const std::vector<std::string>& classNames) {
    for (const std::string& className : classNames)
        definitions_[className] = std::make_shared<WidgetDefinition>(toolkit_, className);
}

std::unique_ptr<Gui> OrbelUI::loadGUI(const GuiParams& params) {
    auto gui = std::make_unique<Gui>(toolkit_.engine);
    gui->name = params.name;
    interpretJson("The layout " + params.name, [&] {
        preloadGUI(params);
        // preloadGUI reports a missing match by leaving the name out of layouts_. A throw here or
        // below destroys the unfinished Gui, but a layout already cached stays.
        if (!layouts_.contains(params.name))
            throw Error(fmt::format("Cannot load {}", params.name));
        const Json& layout = *layouts_[params.name];
        for (const Json& atlas : layout.value("atlases", Json::array()))
            toolkit_.textures.loadAtlas(atlas.get<std::string>(), false);
        for (const Json& record : layout.at("objects"))
            build(*gui, record);
    });
    return gui;
}

ResolutionProfile OrbelUI::readProfile(const std::string& name) const {
    const Json file = requireJson(toolkit_.engine, fmt::format("OrbelGUI/{}.resolution", name));
    Size size{file.at("width").get<float>(), file.at("height").get<float>()};
    // A file of 768 by 1024 becomes 1024 by 768 on landscape content, so that distance compares
    // like sides.
    if (getOrientation(size) != getOrientation(contentSize(toolkit_.engine.screen)))
        size = changeOrientation(size);
    const std::string type = file.at("type");
    return {.name = name, .size = size, .type = type};
}

void OrbelUI::preloadGUI(const GuiParams& params) {
    Engine& engine = toolkit_.engine;
    engine.print("OrbelUI: Preloading {}", params.name);
    if (layouts_.contains(params.name))
        return;
    for (const std::string& file : params.layouts) {
        Json layout = requireJson(engine, fmt::format("OrbelGUI/{}.gui", file));
        // A layout without a resolution gives null here, which equals no name, so it is passed
        // over.
        if (layout["resolution"] != currentProfile_.name)
            continue;
        engine.print("OrbelUI: \tUse {} for {}", file, params.name);
        // Records are changed in place, so this must run once per parsed layout. With a width of
        // 1024 and no pad, X = -50 aligned right becomes 974; a second pass would give 1998.
        for (Json& record : layout.at("objects"))
            resolveAlignment(record, params.noScreenPad);
        layouts_[params.name] = std::make_shared<Json>(std::move(layout));
        return;
    }
    engine.print("OrbelUI: \tCannot find a matching layout");
}

void OrbelUI::resolveAlignment(Json& record, bool noScreenPad) const {
    const Screen& screen = toolkit_.engine.screen;
    const Vec2 pad = noScreenPad ? Vec2{} : Vec2{screen.originX, screen.originY};
    record["X"] = record.at("X").get<float>() +
                  alignedOrigin(record.value("AlignHorizontal", "left"), "right", layoutSize_.width, pad.x);
    record["Y"] = record.at("Y").get<float>() +
                  alignedOrigin(record.value("AlignVertical", "top"), "bottom", layoutSize_.height, pad.y);
}

// Placeholders leave just a point or a rectangle under their name; other types become display
// objects inserted into the Gui, with a reference under the name.
void OrbelUI::build(Gui& gui, const Json& record) const {
    const std::string type = record.at("type");
    const std::string name = record.at("Name");
    const Rect box = Rect::at({record.at("X").get<float>(), record.at("Y").get<float>()},
                              {record.at("Width").get<float>(), record.at("Height").get<float>()});
    if (type == "PointPlaceholder") {
        gui.set(name, box.center());
    } else if (type == "RectanglePlaceholder") {
        gui.set(name, box);
    } else {
        DisplayObject& object = gui.insert(makeObject(type, record));
        object.name = name;
        fitInto(object, box, record);
        gui.set(name, Ref(object));
    }
}

// "Sprite" is tested first, so a definition loaded under that name is not reached.
DisplayObjectPtr OrbelUI::makeObject(const std::string& type, const Json& record) const {
    if (type == "Sprite")
        return toolkit_.textures.getSprite(record.at("source").get<std::string>(), true);
    const auto definition = definitions_.find(type);
    if (definition == definitions_.end())
        throw Error(fmt::format("OrbelUI: No definition is loaded for {}", type));
    return definition->second->create(record);
}

} // namespace kipzo
