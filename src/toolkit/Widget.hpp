#pragma once

#include "engine/Group.hpp"
#include "toolkit/Align.hpp"

namespace kipzo {

using DisplayObjectPtr = std::unique_ptr<DisplayObject>;

struct DisplayState {
    std::string_view name;
    DisplayObjectPtr object;
};

/// A group that can show one of several named children, its display states. For one that handles touches, see
/// TouchWidget.
class Widget : public Group {
public:
    using States = std::map<std::string, Ref<DisplayObject>, std::less<>>;

    using Group::Group;

    /// Inserts the object at the origin. It stays visible until a state is chosen.
    template <class T>
    T& addDisplayState(std::string_view stateName, std::unique_ptr<T> object) {
        T& added = insert(std::move(object));
        addDisplayState(stateName, added);
        return added;
    }
    /// The same for an object that has a parent already.
    void addDisplayState(std::string_view stateName, DisplayObject& object);

    /// A name without an object adds nothing.
    template <std::same_as<DisplayState>... More>
    void addDisplayStates(DisplayState first, More... more) {
        if (first.object)
            addDisplayState(first.name, std::move(first.object));
        (addDisplayStates(std::move(more)), ...);
    }

    /// Lets the object of one state stand under a second name too.
    void copyDisplayState(std::string_view from, std::string_view to);

    /// Shows that state and hides the others. Throws for a name that was not added.
    void setDisplayState(std::string_view stateName);
    /// The name shown last; empty before the first.
    const std::string& displayState() const { return displayState_; }

    const States& states() const { return states_; }
    bool hasState(std::string_view stateName) const { return states_.contains(stateName); }

    /// The object of a state. Throws when there is none, or it is of another type.
    template <class T = DisplayObject>
    T& state(std::string_view stateName) const {
        return dynamic_cast<T&>(requireState(stateName));
    }

    /// For a point in content coordinates, edges included.
    bool isWithinBounds(Vec2 point) const { return isAlive() && contentBounds().contains(point); }

    void show() { isVisible = true; }
    void hide() { isVisible = false; }

private:
    DisplayObject& requireState(std::string_view stateName) const;

    States states_;
    std::string displayState_;
};

} // namespace kipzo
