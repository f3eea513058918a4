#pragma once

#include "toolkit/Widget.hpp"

#include <variant>

namespace kipzo {

/// A group built from a layout file, whose objects and placeholders are reached by their names. Asking for a
/// name that it lacks, or as the wrong kind, throws.
class Gui : public Widget {
public:
    /// An object, a point placeholder or a rectangle placeholder. Placeholders are in this group's
    /// coordinates.
    using Element = std::variant<Ref<DisplayObject>, Vec2, Rect>;

    using Widget::Widget;

    template <class T = DisplayObject>
    T& get(std::string_view elementName) const {
        T* object = find<T>(elementName);
        if (!object)
            throw missing("object", elementName);
        return *object;
    }

    /// Null in place of throwing.
    template <class T = DisplayObject>
    T* find(std::string_view elementName) const {
        const auto* object = std::get_if<Ref<DisplayObject>>(element(elementName));
        return object ? dynamic_cast<T*>(object->get()) : nullptr;
    }

    /// A point placeholder, or the position of an object.
    Vec2 point(std::string_view elementName) const;
    Rect rect(std::string_view elementName) const;
    bool has(std::string_view elementName) const { return element(elementName) != nullptr; }

    void set(std::string elementName, Element value);

private:
    const Element* element(std::string_view elementName) const;
    Error missing(std::string_view kind, std::string_view elementName) const;

    std::map<std::string, Element, std::less<>> elements_;
};

} // namespace kipzo
