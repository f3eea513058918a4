/*
 * Bakes the sources that need no conversion beyond a check: three folders of JSON and one font.
 * Each JSON file is parsed and encoded again, so malformed JSON fails here and not when the result
 * is loaded. Widget definitions must also pass WidgetDefinition::check under the name of their
 * file.
 */
#include "bake/Steps.hpp"
#include "engine/Json.hpp"
#include "toolkit/WidgetDefinition.hpp"

#include <nlohmann/json.hpp>

namespace kipzo::bake {

namespace {

struct JsonFolder {
    std::string_view sources;
    std::string_view extension;
    std::string_view resources;
};

constexpr JsonFolder jsonFolders[] = {
    {"layouts", ".resolution", "OrbelGUI"},
    {"widgets", ".widgetdef", "JorvUtils"},
    {"emitters", ".json", "Emitters"},
};

constexpr std::string_view packagedFont = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";

} // namespace

void bakeCopies(Bakery& bakery) {
    for (const JsonFolder& folder : jsonFolders)
        for (const Path& file : bakery.sources(folder.sources, folder.extension))
            bakery.attempt(file, [&] {
                const Json json = Json::parse(readFile(file));
                if (folder.sources == "widgets")
                    WidgetDefinition::check(file.stem().string(), json);
                bakery.add(file, folder.resources / file.filename(), encodeJson(json));
            });

    // The font comes from the system's font folder, not from the bakery's sources, and readFile
    // throws if it is not installed.
    const Path font = packagedFont;
    bakery.attempt(font, [&] { bakery.add(font, "fonts" / font.filename(), readFile(font)); });
}

} // namespace kipzo::bake
