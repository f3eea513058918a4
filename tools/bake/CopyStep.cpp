#include "bake/Steps.hpp"
#include "engine/Json.hpp"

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
                bakery.add(file, folder.resources / file.filename(), encodeJson(Json::parse(readFile(file))));
            });

    const Path font = packagedFont;
    bakery.attempt(font, [&] { bakery.add(font, "fonts" / font.filename(), readFile(font)); });
}

} // namespace kipzo::bake
