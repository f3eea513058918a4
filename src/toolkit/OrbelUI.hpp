#pragma once

#include "engine/Json.hpp"
#include "toolkit/Gui.hpp"

namespace kipzo {

class Toolkit;
class WidgetDefinition;

enum class Orientation { Landscape, Portrait };

struct ResolutionProfile {
    std::string name;
    /// Turned to the orientation of the content area.
    Size size;
    std::string type;
    /// The profile only comes near the content area's size.
    bool smartLayout = true;
};

struct GuiParams {
    /// The layout found at the first load under a name serves every later one, as it was placed then.
    std::string name;
    /// Files "OrbelGUI/<layout>.gui", of which the first made for the current profile is used.
    std::vector<std::string> layouts;
    /// Aligns to the edges of the content area, not to those of the screen.
    bool noScreenPad = false;
};

/// Builds screens from layout files. Choose a profile and load the widget definitions first.
class OrbelUI {
public:
    explicit OrbelUI(Toolkit& toolkit);

    /// A square is a portrait.
    static Orientation getOrientation(Size size);
    static Size changeOrientation(Size size) { return {size.height, size.width}; }

    /// Takes the profile "OrbelGUI/<name>.resolution" nearest to the content area, the first of equals.
    void addSupportedResolutions(const std::vector<std::string>& names);
    const ResolutionProfile& currentProfile() const { return currentProfile_; }

    void loadWidgetDefinitions(const std::vector<std::string>& classNames);

    /// Loads the layout's atlases, which stay loaded, and builds its objects anew. Throws when no layout
    /// fits.
    std::unique_ptr<Gui> loadGUI(const GuiParams& params);

private:
    ResolutionProfile readProfile(const std::string& name) const;
    void preloadGUI(const GuiParams& params);
    void resolveAlignment(Json& record, bool noScreenPad) const;
    void build(Gui& gui, const Json& record) const;
    DisplayObjectPtr makeObject(const std::string& type, const Json& record) const;

    Toolkit& toolkit_;
    Size layoutSize_;
    ResolutionProfile currentProfile_;
    std::map<std::string, std::shared_ptr<const WidgetDefinition>> definitions_;
    std::map<std::string, std::shared_ptr<const Json>> layouts_;
};

} // namespace kipzo
