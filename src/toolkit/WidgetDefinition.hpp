#pragma once

#include "engine/Json.hpp"
#include "toolkit/Button.hpp"

namespace kipzo {

/// Which properties a layout may set on one class of widget, and the way to make one.
class WidgetDefinition {
public:
    /// Reads "JorvUtils/<className>.widgetdef". Throws for a class that layouts cannot make.
    WidgetDefinition(Toolkit& toolkit, std::string_view className);

    /// From an object record of a layout.
    std::unique_ptr<Button> create(const Json& record) const;

    class Arguments;
    using Factory = std::unique_ptr<Button> (*)(Toolkit&, const Arguments&);

private:
    struct Property {
        std::string type;
        bool setInConstructor;
    };

    Toolkit& toolkit_;
    Factory factory_;
    std::map<std::string, Property, std::less<>> properties_;
};

} // namespace kipzo
