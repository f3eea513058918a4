/*
 * Derives scale factors and the resource folder from the content area's size.
 */
#include "toolkit/Device.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

namespace {

constexpr float hdHeight = 640;
constexpr float sdHeight = 320;
constexpr float leastHdHeight = 480;
// Lies between 4:3, about 1.33, which counts as a tablet, and 3:2, which does not.
constexpr float tabletAspect = 1.4f;

} // namespace

Device Device::check(Engine& engine) {
    const Screen& screen = engine.screen;
    engine.print("check device");
    engine.print("content:\t{}\t{}", screen.contentWidth, screen.contentHeight);
    engine.print("viewable:\t{}\t{}", screen.contentWidth, screen.contentHeight);
    engine.print("origin:\t{}\t{}", screen.originX, screen.originY);
    engine.print("actualy:\t{}\t{}", screen.actualWidth, screen.actualHeight);

    const float height = screen.contentHeight;
    const bool isHd = height >= leastHdHeight;
    // A height of 320 gives "sd", deviceScale 0.5 and resourceScale 1; 640 gives "hd" and 1 for
    // both. deviceScale is relative to 640 in either case, while resourceScale follows the chosen
    // set.
    return {.nativeWidth = screen.contentWidth,
            .nativeHeight = height,
            .deviceScale = height / hdHeight,
            .resolutionType = isHd ? "hd" : "sd",
            .resourceScale = height / (isHd ? hdHeight : sdHeight),
            .isIpad = height / screen.contentWidth < tabletAspect};
}

std::string Device::imagePath(std::string_view file) const {
    return fmt::format("gfx/{}/{}", resolutionType, file);
}

} // namespace kipzo
