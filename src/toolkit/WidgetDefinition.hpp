#pragma once

#include "engine/Json.hpp"
#include "toolkit/Button.hpp"

namespace kipzo {

/// Which properties a layout may set on one class of widget, and the way to make one.
class WidgetDefinition {
public:
    /// Reads "JorvUtils/<className>.widgetdef". Throws for a class that layouts cannot make, and as `check`
    /// does.
    WidgetDefinition(Toolkit& toolkit, std::string_view className);

    /// From an object record of a layout. The properties set in the constructor become its parameters; the
    /// others are assigned to the finished widget, and one that the record lacks clears its field.
    std::unique_ptr<Button> create(const Json& record) const;

    /// Throws, naming the property, for one that the class has neither a parameter nor a field for, or that
    /// the definition gives another type or place.
    static void check(std::string_view className, const Json& definition);

private:
    std::function<std::unique_ptr<Button>(const Json& record)> create_;
};

} // namespace kipzo
