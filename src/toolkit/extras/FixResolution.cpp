/*
 * Converts layout files between device resolutions. `convert` reads a layout, checks that it has
 * the source resolution, rewrites its atlas names and objects, and writes it under a name with the
 * target's suffix. The public conversions differ in their two profiles and in the change made to
 * each object. `modifyY` uses the same reading and writing but keeps the name and the resolution.
 */
#include "toolkit/extras/FixResolution.hpp"

#include "engine/Engine.hpp"
#include "engine/Json.hpp"

#include <nlohmann/json.hpp>

namespace kipzo::FixResolution {

namespace {

using ObjectChange = std::function<void(Json&)>;

struct Profile {
    std::string_view resolution;
    // Appears in the printed messages and nowhere in the layout.
    std::string_view nickname;
    std::string_view atlasSuffix;
    std::string_view fileSuffix;
};

constexpr Profile iPhone{"iPhone", "ip", "_sd", "_iphone"};
constexpr Profile iPhone4{"iPhone4", "ip4", "_hd", "_iphone4"};
constexpr Profile iPad{"iPad", "ipad", "_hdl", "_ipad"};
constexpr Profile iPad3{"iPad3", "ipad3", "_semihd", "_ipad3"};

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // Resumes behind the inserted text. Otherwise "_hd" to "_hdl" would find its own result again
    // and never end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void adjust(Json& object, std::initializer_list<const char*> keys, double factor, double shift = 0) {
    for (const char* key : keys)
        if (object.contains(key))
            object[key] = std::llround(std::ceil(object[key].get<double>() * factor + shift));
}

void halve(Json& object) {
    constexpr double pointRadius = 9;
    // These objects are shifted as well as halved, and keep any size they have: an X of 100
    // becomes 50 - 9 = 41.
    if (object.value("type", "") == "PointPlaceholder")
        adjust(object, {"X", "Y"}, 0.5, -pointRadius);
    else
        adjust(object, {"X", "Y", "Width", "Height"}, 0.5);
}

void redouble(Json& object) {
    adjust(object, {"X", "Y", "Width", "Height"}, 2);
}

bool refuse(Engine& engine, const std::string& path) {
    engine.print("Can't convert {}", path);
    return false;
}

std::optional<Json> readLayout(Engine& engine, const std::string& path) {
    // A file that cannot be read is passed on as empty text, so reading and parsing share one
    // check. Valid JSON that is not an object is refused as well.
    auto layout = parseJson(engine.files.read(path).value_or(""));
    if (layout && layout->is_object())
        return layout;
    refuse(engine, path);
    return std::nullopt;
}

void changeObjects(Engine& engine, Json& layout, const ObjectChange& change) {
    // An empty `change` leaves the objects as they are, which `convertHd_to_HdL` relies on.
    if (!change || !layout.contains("objects"))
        return;
    for (Json& object : layout["objects"]) {
        engine.print("convert object {}", object.value("Name", ""));
        change(object);
    }
}

bool writeLayout(Engine& engine, const std::string& path, const Json& layout) {
    if (!engine.files.write(path, encodeJson(layout), Directory::Temporary))
        return refuse(engine, path);
    engine.print("convert done");
    return true;
}

bool convert(Engine& engine, const std::string& path, const Profile& from, const Profile& to,
             const ObjectChange& change) {
    auto layout = readLayout(engine, path);
    // Keeps a layout from being scaled twice, since a converted one carries the new resolution.
    // Such a mismatch returns false without a message.
    if (!layout || layout->value("resolution", "") != from.resolution)
        return false;
    engine.print("convert --------------> {}", path);
    engine.print("convert {} to {}", from.nickname, to.nickname);
    (*layout)["resolution"] = to.resolution;
    if (layout->contains("atlases")) {
        for (Json& atlas : (*layout)["atlases"]) {
            const auto oldName = atlas.get<std::string>();
            const std::string newName = replaced(oldName, from.atlasSuffix, to.atlasSuffix);
            engine.print("convert atlas {} to {}", oldName, newName);
            atlas = newName;
        }
    }
    changeObjects(engine, *layout, change);
    // "menu_iphone4.json" becomes "menu_ipad.json" on the way from `iPhone4` to `iPad`.
    const std::string newPath = replaced(path, from.fileSuffix, to.fileSuffix);
    // Compares addresses, which works because the profiles are passed by reference and not copied.
    if (&to == &iPad3)
        engine.print("--------------->{}", newPath);
    return writeLayout(engine, newPath, *layout);
}

} // namespace

bool convert_Hd_to_Sd(Engine& engine, const std::string& path) {
    engine.print("conver {}", path);
    return convert(engine, path, iPhone4, iPhone, halve);
}

bool convertHd_to_HdL(Engine& engine, const std::string& path) {
    // The empty braces are an `ObjectChange` without a function: atlases, resolution and file name
    // change, coordinates do not.
    return convert(engine, path, iPhone4, iPad, {});
}

bool convertHdL_to_SHd(Engine& engine, const std::string& path) {
    return convert(engine, path, iPad, iPad3, redouble);
}

bool modifyY(Engine& engine, const std::string& path, double dy) {
    engine.print("modifyY {}:{}", path, dy);
    auto layout = readLayout(engine, path);
    if (!layout)
        return false;
    // With a factor of 1 just the shift counts, but the result is still rounded up: a Y of 10 and
    // a `dy` of 2.5 give 13.
    changeObjects(engine, *layout, [dy](Json& object) { adjust(object, {"Y"}, 1, dy); });
    return writeLayout(engine, path, *layout);
}

} // namespace kipzo::FixResolution
