/*
 * Reads an SVG drawing and renders its top-level groups as separate pictures. The constructor
 * loads the drawing, its includes and the palette as SvgFiles, checks the references, and then
 * flattens everything to strings: shared definitions, root attributes and the markup of each
 * group. After that, no XML tree is kept; document() puts those strings together into a small SVG
 * for one group, which librsvg measures or draws. Paint ids get their prefix while a file is
 * loaded, so later steps see only prefixed names.
 */
#include "bake/Drawing.hpp"

#include "bake/Source.hpp"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <deque>
#include <set>
#include <sstream>

namespace kipzo::bake {

namespace {

/// Gradients, filters and the like get ids of their own kind, so that the picture "leaf" can be filled with
/// the palette's "leaf".
constexpr std::string_view paintPrefix = "paint-";
constexpr std::string_view paintElements[] = {"linearGradient", "radialGradient", "pattern", "filter",
                                              "clipPath",       "mask",           "marker"};
constexpr std::string_view paintReference = "url(#";
constexpr float largestPicture = 8192;

// Works on the raw text before it is parsed: "url(#leaf)" becomes "url(#paint-leaf)". No line
// breaks are added, so line numbers counted in the result still match the file.
std::string withPaintPrefixes(std::string text) {
    for (auto at = text.find(paintReference); at != text.npos; at = text.find(paintReference, at + 1))
        text.insert(at + paintReference.size(), paintPrefix);
    return text;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words = split(text, ' ');
    std::erase(words, "");
    return words;
}

std::string markupOf(pugi::xml_node node) {
    std::ostringstream markup;
    node.print(markup, "", pugi::format_raw);
    return std::move(markup).str();
}

// One parsed file with the ids it defines and the ids it refers to. text_ is kept after parsing
// because line numbers are counted in it; scan() edits the tree, not the text.
class SvgFile {
public:
    explicit SvgFile(const Path& path) : path(path), text_(withPaintPrefixes(readFile(path))) {
        if (const auto result = document_.load_string(text_.c_str()); !result)
            throw SourceError(path, lineAt(result.offset), result.description());
        scan(root());
    }

    Path path;
    std::set<std::string> ids;
    std::map<std::string, pugi::xml_node> references;

    pugi::xml_node root() const { return document_.document_element(); }
    int lineOf(pugi::xml_node node) const { return lineAt(node.offset_debug()); }
    [[noreturn]] void fail(pugi::xml_node node, std::string_view fault) const {
        throw SourceError(path, lineOf(node), fault);
    }

private:
    int lineAt(std::ptrdiff_t offset) const {
        const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
        return 1 + static_cast<int>(std::count(text_.begin(), end, '\n'));
    }

    // Renames ids in the tree and collects them with the references. The first node to mention an
    // id is kept, and it is the one a fault points at.
    void scan(pugi::xml_node node) {
        const bool isPaint = std::ranges::count(paintElements, node.name()) > 0;
        const std::string prefix(isPaint ? paintPrefix : "");
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            const std::string value = attribute.value();
            if (name == "id") {
                attribute = ids.insert(prefix + value).first->c_str();
            } else if (name.ends_with("href") && value.starts_with('#')) {
                // The referring element decides the prefix: href="#base" on a gradient means
                // "paint-base", since gradients inherit from gradients, while on a `use` element
                // it stays "base".
                references.emplace(prefix + value.substr(1), node);
                attribute = ("#" + prefix + value.substr(1)).c_str();
            } else if (value.starts_with(paintReference)) {
                // The prefix is already there from withPaintPrefixes, so "url(#paint-leaf)" is
                // recorded as "paint-leaf".
                references.emplace(value.substr(0, value.find(')')).substr(paintReference.size()), node);
            }
        }
        for (const pugi::xml_node child : node.children())
            scan(child);
    }

    std::string text_;
    pugi::xml_document document_;
};

/// The drawing first, since of two equal ids the first one counts.
std::deque<SvgFile> withIncludes(const Path& file, const Path& palette) {
    std::deque<SvgFile> files;
    files.emplace_back(file);
    // The list grows while it is walked, so includes of includes are followed too. Files already
    // in it are skipped, which also ends circular includes. A deque leaves its elements in place
    // as it grows.
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (const std::string& name : wordsOf(files[i].root().attribute("data-include").value())) {
            const Path included = besides(files[i].path, name);
            if (!exists(included))
                files[i].fail(files[i].root(), fmt::format("there is no drawing '{}'", name));
            if (std::ranges::count(files, included, &SvgFile::path) == 0)
                files.emplace_back(included);
        }
    }
    // Added after the loop, so the palette's own includes are not followed, and ids of the drawing
    // and its includes come before the palette's.
    if (exists(palette))
        files.emplace_back(palette);
    return files;
}

// Checks the drawing's own references; the ids may come from any of the files.
void checkReferences(const std::deque<SvgFile>& files) {
    for (const auto& [id, node] : files.front().references)
        if (std::ranges::none_of(files,
                                 [&wanted = id](const SvgFile& file) { return file.ids.contains(wanted); }))
            files.front().fail(node,
                               id.starts_with(paintPrefix)
                                   ? fmt::format("no paint has the id '{}'", id.substr(paintPrefix.size()))
                                   : fmt::format("no shape has the id '{}'", id));
}

// Builds the description of one picture from the data attributes of its group, with the root
// element supplying defaults.
Drawing::Group readGroup(const SvgFile& file, pugi::xml_node node) {
    const auto inherited = [&](const char* name) {
        return (node.attribute(name) ? node : file.root()).attribute(name);
    };
    // Atlas and folder are taken together from one element: a group that sets just data-atlas does
    // not inherit the root's data-folder.
    const pugi::xml_node destination =
        node.attribute("data-atlas") || node.attribute("data-folder") ? node : file.root();
    // Without a data-name, the prefix "ui-" and the id "leaf" give "ui-leaf.png".
    const std::string id = node.attribute("id").value();
    const std::string name = file.root().attribute("data-prefix").value() + id + ".png";

    Drawing::Group group{.picture = {.drawing = file.path,
                                     .id = id,
                                     .name = node.attribute("data-name").as_string(name.c_str()),
                                     .atlases = wordsOf(destination.attribute("data-atlas").value()),
                                     .folder = destination.attribute("data-folder").value(),
                                     .scale = inherited("data-scale").as_float(1)},
                         .markup = markupOf(node),
                         .line = file.lineOf(node)};
    // Text that is not a number reads as 0 and fails here. Written with a negation so that NaN
    // fails as well.
    if (!(group.picture.scale > 0))
        file.fail(node, "data-scale must be above 0");
    if (!group.picture.name.ends_with(".png") &&
        !((group.picture.name.ends_with(".jpg") || group.picture.name.ends_with(".svg")) &&
          group.picture.atlases.empty()))
        file.fail(node, "data-name must end in .png or, for a plain image, .jpg or .svg");
    // Normalized first, so that a detour cannot hide the way out: folder "icons" with name
    // "../../x.png" becomes "../x.png" and fails.
    if (const Path image = (Path(group.picture.folder) / group.picture.name).lexically_normal();
        image.is_absolute() || *image.begin() == "..")
        file.fail(node, "the picture would lie outside the resources");
    if (Line box(file.path, group.line, inherited("data-box").value()); !box.atEnd()) {
        // The corner is read in a statement of its own, because function arguments have no fixed
        // order of evaluation. The width and height stand in braces, which are read left to right.
        const Vec2 corner = box.point();
        group.box = Rect::at(corner, {box.number("the box's width"), box.number("the box's height")});
    }
    return group;
}

void check(GError* fault) {
    if (!fault)
        return;
    // Frees the GError when the throw leaves this function.
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(fault, g_error_free);
    throw Error(fault->message);
}

auto parseSvg(const std::string& text) {
    GError* fault = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &fault),
        g_object_unref);
    check(fault);
    return handle;
}

} // namespace

Drawing::Drawing(const Path& file, const Path& palette) {
    const std::deque<SvgFile> files = withIncludes(file, palette);
    checkReferences(files);
    // The drawing's own children go into the definitions too, so one group can reuse shapes of
    // another. They come first, so their ids win over equal ones from other files.
    for (const SvgFile& part : files)
        for (const pugi::xml_node child : part.root().children())
            definitions_ += markupOf(child);

    const SvgFile& own = files.front();
    // document() writes these on its own svg element. The remaining root attributes, such as a
    // common fill, move to the g element around the group, where its shapes still inherit them.
    constexpr std::string_view replaced[] = {"xmlns", "xmlns:xlink", "width", "height", "viewBox"};
    for (const pugi::xml_attribute attribute : own.root().attributes())
        if (std::ranges::count(replaced, attribute.name()) == 0)
            rootAttributes_ += fmt::format(R"( {}="{}")", attribute.name(), attribute.value());
    for (const pugi::xml_node node : own.root().children("g"))
        if (node.attribute("id"))
            groups_.push_back(readGroup(own, node));
}

// Draws one group so that `view`, in the drawing's units, fills `pixels`. Everything else sits in
// defs, which shows nothing unless it is referred to.
std::string Drawing::document(const Group& group, const Rect& view, Size pixels) const {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(width="{}" height="{}" viewBox="{} {} {} {}" stroke-linejoin="round" stroke-linecap="round">)"
        "<defs>{}</defs><g{}>{}</g></svg>",
        pixels.width, pixels.height, view.left, view.top, view.width(), view.height(), definitions_,
        rootAttributes_, group.markup);
}

std::string Drawing::standalone(const Group& group, const Rect& box) const {
    const float scale = group.picture.scale;
    return document(group, box, {std::round(box.width() * scale), std::round(box.height() * scale)});
}

Rect Drawing::outline(const Group& group) const {
    // The view and the viewport have the same size, so one unit is one pixel and the result is in
    // the drawing's units. The size itself does not limit the outline.
    constexpr Size anySize{16, 16};
    const RsvgRectangle viewport{0, 0, anySize.width, anySize.height};
    RsvgRectangle ink{};
    GError* fault = nullptr;
    rsvg_handle_get_geometry_for_layer(parseSvg(document(group, Rect::at({}, anySize), anySize)).get(),
                                       nullptr, &viewport, &ink, nullptr, &fault);
    check(fault);
    return Rect::at({static_cast<float>(ink.x), static_cast<float>(ink.y)},
                    {static_cast<float>(ink.width), static_cast<float>(ink.height)});
}

Drawing::Rendering Drawing::renderIn(const Group& group, const Rect& box) const {
    const float scale = group.picture.scale;
    const Size pixels{std::round(box.width() * scale), std::round(box.height() * scale)};
    if (std::min(pixels.width, pixels.height) < 1 || std::max(pixels.width, pixels.height) > largestPicture)
        throw Error(fmt::format("a picture cannot be {} x {}", pixels.width, pixels.height));

    // The box is recomputed from the rounded pixels to keep the scale exact: a width of 10.3 at
    // scale 2 rounds to 21 pixels, so the returned box is 10.5 wide.
    Rendering result{Bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height)),
                     Rect::at({box.left, box.top}, {pixels.width / scale, pixels.height / scale})};
    const RsvgRectangle viewport{0, 0, pixels.width, pixels.height};
    GError* fault = nullptr;
    rsvg_handle_render_document(parseSvg(document(group, result.box, pixels)).get(),
                                result.pixels.pen().get(), &viewport, &fault);
    check(fault);
    return result;
}

Drawing::Rendering Drawing::render(const Group& group) const {
    if (group.box)
        return renderIn(group, *group.box);

    // The outline knows nothing of blurs, so the margin grows until the ink keeps clear of the edge.
    const Rect shape = outline(group);
    // Tries margins of 16, 32, 64 and so on. The loop cannot run forever, since renderIn throws
    // once a side exceeds largestPicture.
    for (float margin = 16;; margin *= 2) {
        // Rounding the corner down to whole units keeps the pixel grid in the same place for each
        // margin.
        const auto [pixels, box] =
            renderIn(group, {std::floor(shape.left - margin), std::floor(shape.top - margin),
                             shape.right + margin, shape.bottom + margin});
        const auto ink = pixels.ink();
        if (!ink)
            throw Error("it draws nothing; an empty picture needs a data-box");
        // ink() adds a rim where it can, so a box starting at 0 means ink in the first or second
        // column. Either may be cut off, so a larger margin is tried.
        if (ink->x == 0 || ink->y == 0 || ink->x + ink->width == pixels.width() ||
            ink->y + ink->height == pixels.height())
            continue;
        // The size of one pixel in the drawing's units: at scale 2, ink starting at pixel 5 lies
        // 2.5 units right of the box's left edge.
        const float unit = 1 / group.picture.scale;
        return {pixels.cut(*ink), Rect::at({box.left + ink->x * unit, box.top + ink->y * unit},
                                           {ink->width * unit, ink->height * unit})};
    }
}

} // namespace kipzo::bake
