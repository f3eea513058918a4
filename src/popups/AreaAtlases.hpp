#pragma once

#include <span>
#include <string_view>

namespace kipzo {

class TextureManager;

/// The atlases that the stages of an area draw from, besides the common ones. None for a name that is no
/// area.
std::span<const std::string_view> areaAtlases(std::string_view areaName);

/// Loads the atlases of the area entered, after unloading those of the area left unless the two share them.
void switchAreaAtlases(TextureManager& textures, std::string_view from, std::string_view to);

/// Unloads those of every area, for when the next stage will not follow on from the last.
void unloadAreaAtlases(TextureManager& textures);

} // namespace kipzo
