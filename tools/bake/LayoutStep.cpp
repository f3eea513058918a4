/*
 * Translates layout files, written line by line in a small text language, into JSON for the GUI. A
 * line either sets something for the whole layout, changes the alignment, or describes one object.
 * For an object, readObject reads kind, name and position, then what the kind requires, then
 * options in any order; the size comes from an option or the first picture, and boxOf turns it
 * into the final box. Names of atlases, widgets and properties are checked on the way, so a
 * misspelt one fails at its line.
 */
#include "bake/Placement.hpp"
#include "bake/Source.hpp"
#include "bake/Steps.hpp"
#include "engine/Json.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace kipzo::bake {

namespace {

// Good for one file: layout_ and alignment_ build up over its lines, so a second read() would
// start with the objects of the first.
class LayoutReader {
public:
    LayoutReader(const Art& art, Path widgets) : art_(art), widgets_(std::move(widgets)) {}

    Json read(const Path& file) {
        for (Line& line : readLines(file)) {
            if (line.accept("resolution")) {
                layout_["resolution"] = line.word("a profile");
            } else if (line.accept("atlases")) {
                readAtlases(line);
            } else if (line.accept("align")) {
                // Holds for the objects below it until the next align line. The horizontal edge
                // must come first, since the braces are read left to right.
                alignment_ = {{"AlignHorizontal", readEdge(line, "left", "right")},
                              {"AlignVertical", readEdge(line, "top", "bottom")}};
            } else {
                layout_["objects"].push_back(readObject(line));
            }
            line.expectEnd();
        }
        return layout_;
    }

private:
    void readAtlases(Line& line) {
        while (!line.atEnd()) {
            const std::string atlas = line.word("an atlas");
            // An atlas exists if at least one picture asks to be in it. "icons" is then listed as
            // "icons_hd".
            if (std::ranges::none_of(art_.pictures, [&](const Picture& picture) {
                    return std::ranges::count(picture.atlases, atlas) > 0;
                }))
                line.fail(fmt::format("there is no atlas '{}'", atlas));
            layout_["atlases"].push_back(atlas + "_hd");
        }
    }

    static std::string readEdge(Line& line, std::string_view first, std::string_view last) {
        if (line.peek() != first && line.peek() != last && line.peek() != "center")
            line.fail(fmt::format("expected {}, center or {}", first, last));
        return line.word("an edge");
    }

    Json readObject(Line& line) {
        // Starts as a copy of the current alignment, so a later align line leaves this object as
        // it is.
        Json object = alignment_;
        const std::string kind = line.word("a kind");
        object["Name"] = line.word("a name");
        Placement placement{.position = line.point()};
        // Without this, an object lacking a size would silently take that of the object before.
        size_.reset();

        if (kind == "sprite") {
            object["type"] = "Sprite";
            object["source"] = picture(line.word("a picture"), line);
        } else if (kind == "point") {
            object["type"] = "PointPlaceholder";
            // A size of zero counts as given, so a point passes the check for a missing size
            // below.
            size_ = Size{};
        } else if (kind == "rect") {
            object["type"] = "RectanglePlaceholder";
            size_ = Size{line.number("the width"), line.number("the height")};
        } else {
            // Any other kind is taken as the name of a widget, and readProperties fails if it has
            // no definition.
            object["type"] = kind;
            readProperties(line, kind, object);
        }

        while (!line.atEnd()) {
            // Comes after the pictures, so an explicit size replaces the one a picture gave.
            if (line.accept("size"))
                size_ = Size{line.number("the width"), line.number("the height")};
            else if (line.accept("anchor"))
                object.update(
                    {{"AnchorX", rounded(line.number("x"))}, {"AnchorY", rounded(line.number("y"))}});
            else if (!placement.readOption(line))
                line.unexpected();
        }
        if (!size_)
            line.fail("a widget without a picture needs a size");
        object.update(boxOf(placement, *size_));
        return object;
    }

    // Reads name and value pairs until something else follows, which is left for the options in
    // readObject. The widget's definition decides which names are allowed.
    void readProperties(Line& line, const std::string& widget, Json& object) {
        const Path definition = widgets_ / (widget + ".widgetdef");
        if (!exists(definition))
            line.fail(fmt::format("there is no widget '{}'", widget));
        const Json properties = Json::parse(readFile(definition)).at("properties");
        while (const auto assignment = line.assignment()) {
            const auto& [name, value] = *assignment;
            if (!properties.contains(name))
                line.fail(fmt::format("{} has no property '{}'", widget, name));
            // The value of a DisplayObject property names a picture and becomes its sprite name;
            // other values are stored as the text they are.
            object[name] =
                properties[name].value("type", "") == "DisplayObject" ? picture(value, line) : value;
        }
    }

    /// An object's first picture gives it its size.
    std::string picture(const std::string& name, const Line& line) {
        // value_or evaluates its argument even if the size is already set, so sprite() is called
        // for each picture, not just the first.
        size_ = size_.value_or(art_.sprite(name, line).box.size());
        return art_.spriteName(name);
    }

    // Sizes must not be negative, so a mirrored object gets the absolute scale plus a flag: 40 x
    // 20 at scale -0.5, 1 becomes 20 x 20 with RevertX true.
    static Json boxOf(const Placement& placement, Size size) {
        const Rect box = Rect::around(placement.position, {size.width * std::abs(placement.scale.x),
                                                           size.height * std::abs(placement.scale.y)});
        return {{"X", rounded(box.left)},
                {"Y", rounded(box.top)},
                {"Width", rounded(box.width())},
                {"Height", rounded(box.height())},
                {"RevertX", placement.scale.x < 0},
                {"RevertY", placement.scale.y < 0},
                {"Rotation", rounded(placement.rotation)}};
    }

    const Art& art_;
    Path widgets_;
    // The defaults for a file that sets no resolution or atlases. Both arrays exist from the
    // start, so an empty layout still has them.
    Json layout_{{"resolution", "iPhone4"}, {"atlases", Json::array()}, {"objects", Json::array()}};
    Json alignment_ = Json::object();
    /// Of the object being read.
    std::optional<Size> size_;
};

} // namespace

void bakeLayouts(Bakery& bakery, const Art& art) {
    for (const Path& file : bakery.sources("layouts", ".layout"))
        bakery.attempt(file, [&] {
            // A new reader for each file, so that no alignment or object carries over from one
            // layout to the next.
            bakery.add(file, "OrbelGUI" / file.filename().replace_extension(".gui"),
                       encodeJson(LayoutReader(art, bakery.content() / "widgets").read(file)));
        });
}

} // namespace kipzo::bake
