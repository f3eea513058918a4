#pragma once

#include "engine/Geometry.hpp"

#include <string_view>

/// What is fixed when the game is built. What a build may choose is in cmake/Settings.cmake.
namespace kipzo::config {

inline constexpr const char* title = "Kipzo";

/// The content area, 640 by 800, turned on its side: the game is played in landscape, and letterboxed.
inline constexpr Size content{800, 640};
inline constexpr Size window{1136, 640};

/// For a build service; nothing in the game reads it.
namespace metadata {
inline constexpr std::string_view appName = "Kipzo-Android";
inline constexpr std::string_view appVersion = "1.0";
inline constexpr std::string_view subscription = "enterprise";
inline constexpr std::string_view mode = "distribution";
} // namespace metadata

} // namespace kipzo::config
