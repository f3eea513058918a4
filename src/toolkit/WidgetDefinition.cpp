/*
 * Turns object records of a layout into buttons, driven by one table of properties for each widget
 * class. The constructor compares the class's definition with its table once and keeps the
 * matching entries in a function object; `create` runs that function for each record. It fills the
 * parameters, builds the widget from them and then assigns the remaining fields, in that order.
 * `check` makes the same comparison without building anything. The function object holds the
 * toolkit by reference, so the toolkit must outlive the definition.
 */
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

namespace {

/// What a record gives for one property, as text; nothing when it lacks the property.
struct Value {
    // Needed by the conversion to a display object, which takes its sprite from the toolkit's
    // textures.
    Toolkit& toolkit;
    std::optional<std::string> text;

    Value(Toolkit& kit, const Json& record, std::string_view name) : toolkit(kit) {
        const auto value = record.find(name);
        // A JSON null counts as a missing property. Anything else that is not a string is encoded
        // back to text, so 12 and "12" reach the conversions alike.
        if (value != record.end() && !value->is_null())
            text = value->is_string() ? value->get<std::string>() : encodeJson(*value);
    }
};

std::optional<float> toNumber(std::string_view digits) {
    float number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text has to be the number: "12px" stops short of the end and gives nothing, and so
    // do an empty text and one with a leading space.
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

/// How a layout's value becomes a value of the type T: its type in a definition, and the conversion.
template <class T>
struct Conversion;

template <>
struct Conversion<DisplayObjectPtr> {
    // The name that a definition must give as the "type" of such a property; `listedIn` compares
    // the two.
    static constexpr std::string_view type = "DisplayObject";
    /// A frame of the loaded atlases, at its own size; an empty name gives none.
    static std::optional<DisplayObjectPtr> from(const Value& value) {
        if (!value.text || value.text->empty())
            return std::nullopt;
        return value.toolkit.textures.getSprite(*value.text, true);
    }
};

template <>
struct Conversion<float> {
    static constexpr std::string_view type = "number";
    static std::optional<float> from(const Value& value) {
        return value.text ? toNumber(*value.text) : std::nullopt;
    }
};

template <>
struct Conversion<std::string> {
    static constexpr std::string_view type = "string";
    static std::optional<std::string> from(const Value& value) { return value.text; }
};

template <>
struct Conversion<Color> {
    // Shares its name with plain text, so a definition does not tell the two apart. The type of
    // the member decides which conversion runs.
    static constexpr std::string_view type = "string";
    /// "red,green,blue", each from 0 to 255, as the buttons' own text colours are given.
    static std::optional<Color> from(const Value& value) {
        if (!value.text)
            return std::nullopt;
        std::vector<float> components;
        // Takes one piece up to the next comma in each round. "255,0,51" gives 1, 0 and 0.2;
        // without a comma `substr` takes all that is left, and the loop ends after that piece. A
        // trailing comma leaves an empty last piece, which is no number, so the whole colour is
        // dropped.
        for (std::string_view rest = *value.text;;) {
            const std::size_t comma = rest.find(',');
            const auto number = toNumber(rest.substr(0, comma));
            if (!number)
                return std::nullopt;
            components.push_back(*number / 255);
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
        if (components.size() != 3)
            return std::nullopt;
        return Color{components[0], components[1], components[2], 1};
    }
};

// Strips one `std::optional` from a parameter's type, so that an optional float is converted by
// `Conversion<float>` and needs no conversion of its own.
template <class T>
struct Unwrapped {
    using type = T;
};
template <class T>
struct Unwrapped<std::optional<T>> {
    using type = T;
};

/// One property that definitions of the widget class W may list, and where its value goes.
template <class W>
struct Property {
    std::string_view name;
    std::string_view type;
    // Tells which of the two functions below is set; the other is null and must not be called.
    bool setInConstructor;
    // Plain function pointers suffice because the member pointers are template arguments, which
    // leaves the lambdas nothing to capture.
    void (*give)(typename W::Params& params, const Value& value);
    void (*assign)(W& widget, const Value& value);
};

/// The member at the end of a path of member pointers.
template <auto first, auto... rest>
auto& reach(auto& object) {
    // Each call follows one member pointer. With the path `&P::caption, &Caption::text`, the first
    // step goes into `params.caption` and the second returns its `text`.
    if constexpr (sizeof...(rest) == 0)
        return object.*first;
    else
        return reach<rest...>(object.*first);
}

/// A constructor parameter, reached through the members of `path`. Left out, it keeps its default.
template <class W, auto... path>
Property<W> param(std::string_view name) {
    using Member = std::remove_cvref_t<decltype(reach<path...>(std::declval<typename W::Params&>()))>;
    using T = typename Unwrapped<Member>::type;
    return {.name = name,
            .type = Conversion<T>::type,
            .setInConstructor = true,
            .give =
                [](typename W::Params& params, const Value& value) {
                    // Text that does not convert is treated like a missing property: "abc" for a
                    // number leaves the default in place.
                    if (auto converted = Conversion<T>::from(value))
                        reach<path...>(params) = std::move(*converted);
                },
            .assign = nullptr};
}

/// A field of the finished widget. Left out, it is cleared.
template <class W, auto member>
Property<W> field(std::string_view name) {
    using T = std::remove_cvref_t<decltype(std::declval<W&>().*member)>;
    return {.name = name,
            .type = Conversion<T>::type,
            .setInConstructor = false,
            .give = nullptr,
            .assign = [](W& widget, const Value& value) {
                // Unlike a parameter, a field is written in any case; a value that is missing or
                // does not convert overwrites what the widget's constructor put there.
                widget.*member = Conversion<T>::from(value).value_or(T{});
            }};
}

template <class W>
std::vector<Property<W>> withCaption(std::vector<Property<W>> properties) {
    using P = typename W::Params;
    // These four live in the nested `Caption`, hence the paths of two members. Their place in the
    // table does not matter, since entries are looked up by name.
    properties.insert(properties.end(), {param<W, &P::caption, &Caption::text>("text"),
                                         param<W, &P::caption, &Caption::font>("font"),
                                         param<W, &P::caption, &Caption::fontSize>("fontSize"),
                                         param<W, &P::caption, &Caption::textColor>("textColor")});
    return properties;
}

template <class W>
const std::vector<Property<W>>& propertiesOf();

template <>
const std::vector<Property<ActionButton>>& propertiesOf() {
    using W = ActionButton;
    using P = W::Params;
    // Built at the first call and kept until the program ends. Widget definitions hold pointers to
    // the entries, so the table must not change once it is made.
    static const auto properties = withCaption<W>(
        {param<W, &P::normal>("normal"), param<W, &P::active>("active"), param<W, &P::disabled>("disabled"),
         field<W, &Button::disabledSound>("disabledSound"), field<W, &Button::soundFx>("soundFx")});
    return properties;
}

template <>
const std::vector<Property<ActionZoomButton>>& propertiesOf() {
    using W = ActionZoomButton;
    using P = W::Params;
    static const auto properties = withCaption<W>(
        {param<W, &P::normal>("normal"), param<W, &P::active>("active"), param<W, &P::disabled>("disabled"),
         param<W, &P::scale>("scale"), param<W, &P::activeLabel>("activeLabel"), param<W, &P::label>("label"),
         field<W, &Button::disabledSound>("disabledSound"), field<W, &Button::soundFx>("soundFx")});
    return properties;
}

template <>
const std::vector<Property<ToggleButton>>& propertiesOf() {
    using W = ToggleButton;
    using P = W::Params;
    // Here `text` and `fontSize` are members of the parameters themselves, so `withCaption` is not
    // used.
    static const std::vector properties{
        param<W, &P::active>("active"),       param<W, &P::inactive>("inactive"),
        param<W, &P::disabled>("disabled"),   param<W, &P::text>("text"),
        param<W, &P::fontSize>("fontSize"),   param<W, &P::label>("label"),
        field<W, &Button::soundFx>("soundFx")};
    return properties;
}

template <>
const std::vector<Property<ExpandableButton>>& propertiesOf() {
    using W = ExpandableButton;
    using P = W::Params;
    static const std::vector properties{
        param<W, &P::zoomInNormal>("zoomInNormal"), param<W, &P::zoomInActive>("zoomInActive"),
        param<W, &P::zoomOutNormal>("zoomOutNormal"), param<W, &P::zoomOutActive>("zoomOutActive"),
        field<W, &Button::soundFx>("soundFx")};
    return properties;
}

/// Calls `use` with the properties of that class.
template <class Use>
auto withClass(std::string_view className, Use&& use) {
    // The branches share one `auto` return type, so `use` must return the same type for each
    // widget class. A new class needs a branch here and a `propertiesOf` of its own.
    if (className == "ActionButton")
        return use(propertiesOf<ActionButton>());
    if (className == "ActionZoomButton")
        return use(propertiesOf<ActionZoomButton>());
    if (className == "ToggleButton")
        return use(propertiesOf<ToggleButton>());
    if (className == "ExpandableButton")
        return use(propertiesOf<ExpandableButton>());
    throw Error(fmt::format("OrbelUI: Unknown widget class {}", className));
}

/// Those of the class's properties that the definition lists.
template <class W>
std::vector<const Property<W>*> listedIn(const Json& definition, std::string_view className,
                                         const std::vector<Property<W>>& known) {
    std::vector<const Property<W>*> listed;
    // `at` throws when the definition has no "properties".
    for (const auto& [name, record] : definition.at("properties").items()) {
        const auto property = std::ranges::find(known, name, &Property<W>::name);
        if (property == known.end())
            throw Error(fmt::format("{} has no property '{}'", className, name));
        // A record without a "type" fails here, as no property has an empty type name.
        // "setInConstructor" may be left out for a field, since it is then taken as false.
        if (record.value("type", "") != property->type)
            throw Error(
                fmt::format("The property '{}' of {} is of the type {}", name, className, property->type));
        if (record.value("setInConstructor", false) != property->setInConstructor)
            throw Error(fmt::format("The property '{}' of {} is {}set in the constructor", name, className,
                                    property->setInConstructor ? "" : "not "));
        // Points into the table passed as `known`, which therefore has to outlive the list.
        listed.push_back(&*property);
    }
    return listed;
}

} // namespace

WidgetDefinition::WidgetDefinition(Toolkit& toolkit, std::string_view className) {
    // The class name is looked up before the file is read, so an unknown class throws without
    // touching any definition.
    create_ = withClass(className, [&]<class W>(const std::vector<Property<W>>& known) {
        const Json definition = requireJson(toolkit.engine, fmt::format("JorvUtils/{}.widgetdef", className));
        // Each widget class makes a lambda of a different type. Wrapping it in `std::function`,
        // with `Button` as the declared result, gives `withClass` its single return type.
        return std::function([&toolkit, listed = listedIn(definition, className, known)](
                                 const Json& record) -> std::unique_ptr<Button> {
            // Fresh for each record, so no value carries over from one widget to the next.
            typename W::Params params;
            for (const Property<W>* property : listed)
                if (property->setInConstructor)
                    property->give(params, Value(toolkit, record, property->name));
            // The parameters have to be complete by now, because they are moved into the widget.
            // The fields wait for the second loop, as they need the finished object.
            auto widget = std::make_unique<W>(toolkit, std::move(params));
            for (const Property<W>* property : listed)
                if (!property->setInConstructor)
                    property->assign(*widget, Value(toolkit, record, property->name));
            return widget;
        });
    });
}

std::unique_ptr<Button> WidgetDefinition::create(const Json& record) const {
    return create_(record);
}

void WidgetDefinition::check(std::string_view className, const Json& definition) {
    // The list is dropped; what counts is whether making it throws.
    withClass(className, [&]<class W>(const std::vector<Property<W>>& known) {
        listedIn(definition, className, known);
    });
}

} // namespace kipzo
