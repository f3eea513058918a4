#pragma once

#include <string>
#include <string_view>

namespace kipzo {

class Engine;

/// The content area's metrics, measured once at start.
struct Device {
    float nativeWidth = 0;
    float nativeHeight = 0;
    /// What widgets multiply their sizes and tolerances by.
    float deviceScale = 1;
    /// "sd" or "hd".
    std::string resolutionType;
    float resourceScale = 1;
    bool isIpad = false;

    static Device check(Engine& engine);

    /// Where a plain image lies: "default_mask.png" gives "gfx/hd/default_mask.png".
    std::string imagePath(std::string_view file) const;
};

} // namespace kipzo
