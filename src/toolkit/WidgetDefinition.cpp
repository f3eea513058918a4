#include "toolkit/WidgetDefinition.hpp"

#include "toolkit/ActionButton.hpp"
#include "toolkit/ActionZoomButton.hpp"
#include "toolkit/Environment.hpp"
#include "toolkit/ExpandableButton.hpp"
#include "toolkit/ToggleButton.hpp"
#include "toolkit/Toolkit.hpp"

#include <nlohmann/json.hpp>

#include <charconv>

namespace kipzo {

/// The values that a record gives for the constructor, or for the finished widget. Each reads as absent
/// unless the definition lists it there, with that type.
class WidgetDefinition::Arguments {
public:
    Arguments(const WidgetDefinition& definition, const Json& record, bool forConstructor)
        : definition_(definition), record_(record), forConstructor_(forConstructor) {}

    DisplayObjectPtr object(const char* name) const {
        const std::string frame = asText(name, "DisplayObject");
        return frame.empty() ? nullptr : definition_.toolkit_.textures.getSprite(frame, true);
    }

    std::optional<float> number(const char* name) const {
        const std::string digits = asText(name, "number");
        float value = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc{})
            return std::nullopt;
        return value;
    }

    std::string text(const char* name) const { return asText(name, "string"); }

    Caption caption() const {
        Caption words{.text = text("text"), .font = text("font")};
        words.fontSize = number("fontSize").value_or(words.fontSize);
        return words;
    }

private:
    std::string asText(const char* name, std::string_view type) const {
        const auto property = definition_.properties_.find(name);
        const auto value = record_.find(name);
        if (property == definition_.properties_.end() || property->second.type != type ||
            property->second.setInConstructor != forConstructor_ || value == record_.end() ||
            value->is_null())
            return {};
        return value->is_string() ? value->get<std::string>() : encodeJson(*value);
    }

    const WidgetDefinition& definition_;
    const Json& record_;
    bool forConstructor_;
};

namespace {

using Arguments = WidgetDefinition::Arguments;

std::unique_ptr<Button> makeActionButton(Toolkit& toolkit, const Arguments& given) {
    return std::make_unique<ActionButton>(toolkit, ActionButton::Params{.normal = given.object("normal"),
                                                                        .active = given.object("active"),
                                                                        .disabled = given.object("disabled"),
                                                                        .caption = given.caption()});
}

std::unique_ptr<Button> makeActionZoomButton(Toolkit& toolkit, const Arguments& given) {
    return std::make_unique<ActionZoomButton>(
        toolkit, ActionZoomButton::Params{.normal = given.object("normal"),
                                          .active = given.object("active"),
                                          .disabled = given.object("disabled"),
                                          .caption = given.caption(),
                                          .activeLabel = given.object("activeLabel"),
                                          .label = given.object("label")});
}

std::unique_ptr<Button> makeToggleButton(Toolkit& toolkit, const Arguments& given) {
    return std::make_unique<ToggleButton>(toolkit, ToggleButton::Params{.active = given.object("active"),
                                                                        .inactive = given.object("inactive"),
                                                                        .disabled = given.object("disabled"),
                                                                        .text = given.text("text"),
                                                                        .fontSize = given.number("fontSize"),
                                                                        .label = given.object("label")});
}

std::unique_ptr<Button> makeExpandableButton(Toolkit& toolkit, const Arguments& given) {
    return std::make_unique<ExpandableButton>(
        toolkit, ExpandableButton::Params{.zoomInNormal = given.object("zoomInNormal"),
                                          .zoomInActive = given.object("zoomInActive"),
                                          .zoomOutNormal = given.object("zoomOutNormal"),
                                          .zoomOutActive = given.object("zoomOutActive")});
}

WidgetDefinition::Factory factoryOf(std::string_view className) {
    constexpr std::pair<std::string_view, WidgetDefinition::Factory> factories[] = {
        {"ActionButton", makeActionButton},
        {"ActionZoomButton", makeActionZoomButton},
        {"ToggleButton", makeToggleButton},
        {"ExpandableButton", makeExpandableButton},
    };
    for (const auto& [name, factory] : factories)
        if (name == className)
            return factory;
    throw Error(fmt::format("OrbelUI: Unknown widget class {}", className));
}

} // namespace

WidgetDefinition::WidgetDefinition(Toolkit& toolkit, std::string_view className)
    : toolkit_(toolkit), factory_(factoryOf(className)) {
    const Json definition = requireJson(toolkit.engine, fmt::format("JorvUtils/{}.widgetdef", className));
    for (const auto& [name, property] : definition.at("properties").items())
        properties_[name] = {property.value("type", ""), property.value("setInConstructor", false)};
}

std::unique_ptr<Button> WidgetDefinition::create(const Json& record) const {
    auto button = factory_(toolkit_, Arguments(*this, record, true));
    const Arguments fields(*this, record, false);
    button->disabledSound = fields.text("disabledSound");
    button->soundFx = fields.text("soundFx");
    return button;
}

} // namespace kipzo
