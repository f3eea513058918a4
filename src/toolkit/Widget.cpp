/*
 * Keeps the named looks of a widget as references to its children and switches between them
 * through `isVisible` alone, so the hidden ones stay in the group.
 */
#include "toolkit/Widget.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

void Widget::addDisplayState(std::string_view stateName, DisplayObject& object) {
    if (object.parent() != this)
        insert(object);
    // An object that was a child already is moved to the origin too.
    object.setPosition({});
    states_.insert_or_assign(std::string(stateName), object);
}

void Widget::copyDisplayState(std::string_view from, std::string_view to) {
    const auto found = states_.find(from);
    if (found == states_.end())
        throw Error(fmt::format("State {} does not exist", from));
    states_.insert_or_assign(std::string(to), found->second);
}

void Widget::setDisplayState(std::string_view stateName) {
    // A handler that has just removed this widget may still choose its look.
    if (isDestroyed())
        return;
    const DisplayObject& shown = requireState(stateName);
    // Compares objects, not names: after `copyDisplayState`, either name shows the shared object.
    // A reference that has become empty is passed over.
    for (const auto& [known, object] : states_)
        if (object)
            object->isVisible = object.get() == &shown;
    displayState_ = stateName;
}

DisplayObject& Widget::requireState(std::string_view stateName) const {
    if (const auto found = states_.find(stateName); found != states_.end())
        return *found->second;
    // Prints the known names first, as the error carries just the wrong one.
    for (const auto& [known, object] : states_)
        engine().print("...{}", known);
    throw Error(fmt::format("Unknown state:{}", stateName));
}

} // namespace kipzo
