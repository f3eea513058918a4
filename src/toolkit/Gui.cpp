/*
 * Looks up named elements in one map and throws an Error with the group's name when an element is
 * absent or of the wrong kind.
 */
#include "toolkit/Gui.hpp"

#include <fmt/core.h>

namespace kipzo {

Vec2 Gui::point(std::string_view elementName) const {
    // For an unknown name get_if receives null and gives null, so absence and wrong kind need one
    // check.
    if (const auto* placeholder = std::get_if<Vec2>(element(elementName)))
        return *placeholder;
    if (const DisplayObject* object = find(elementName))
        return object->position();
    throw missing("point", elementName);
}

Rect Gui::rect(std::string_view elementName) const {
    const auto* placeholder = std::get_if<Rect>(element(elementName));
    if (!placeholder)
        throw missing("rectangle", elementName);
    return *placeholder;
}

void Gui::set(std::string elementName, Element value) {
    // A name already in use gets the new element in place of the old one.
    elements_.insert_or_assign(std::move(elementName), std::move(value));
}

const Gui::Element* Gui::element(std::string_view elementName) const {
    const auto found = elements_.find(elementName);
    return found == elements_.end() ? nullptr : &found->second;
}

Error Gui::missing(std::string_view kind, std::string_view elementName) const {
    return Error(fmt::format("OrbelUI: {} has no such {}: {}", name, kind, elementName));
}

} // namespace kipzo
