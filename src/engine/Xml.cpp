/*
 * Parses XML text with pugixml and copies its elements and attributes into plain XmlElement
 * values, which outlive the pugixml document.
 */
#include "engine/Xml.hpp"

#include "engine/Error.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace kipzo {

namespace {

XmlElement convert(const pugi::xml_node& node, int levelsLeft) {
    // Bounds the recursion: the document element starts with 64 levels, so an element on the 65th
    // is refused.
    if (levelsLeft == 0)
        throw Error("XML elements are nested too deeply");
    XmlElement element{.name = node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes[attribute.name()] = attribute.value();
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element)
            element.children.push_back(convert(child, levelsLeft - 1));
    return element;
}

} // namespace

XmlElement parseXml(std::string_view text) {
    constexpr int maxDepth = 64;
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        // The quoted passage starts at the last tag opening before the error, or at the error
        // itself if there is none, and stops at the line's end or after 40 characters.
        const std::string_view read = text.substr(0, result.offset);
        const std::string_view rest = text.substr(std::min(read.size(), read.rfind('<')));
        throw Error(fmt::format("Bad XML on line {}: {} at {}", std::ranges::count(read, '\n') + 1,
                                result.description(),
                                rest.substr(0, std::min<std::size_t>(rest.find('\n'), 40))));
    }
    return convert(document.document_element(), maxDepth);
}

} // namespace kipzo
