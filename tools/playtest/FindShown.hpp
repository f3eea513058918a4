#pragma once

#include "engine/Group.hpp"

namespace kipzo {

/// Every object of a class that is shown within another, front to back.
template <class T>
std::vector<T*> findShown(DisplayObject& within) {
    std::vector<T*> found;
    for (std::vector<DisplayObject*> pending{&within}; !pending.empty();) {
        DisplayObject* object = pending.back();
        pending.pop_back();
        if (!object->isVisible)
            continue;
        if (auto* wanted = dynamic_cast<T*>(object))
            found.push_back(wanted);
        if (auto* group = dynamic_cast<Group*>(object))
            for (std::size_t i = 0; i < group->numChildren(); ++i)
                pending.push_back(&group->child(i));
    }
    return found;
}

} // namespace kipzo
