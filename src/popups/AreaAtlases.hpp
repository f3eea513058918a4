#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace kipzo {

class TextureManager;

/// The atlases that the stages of an area draw from, besides the common ones. None for a name that is no
/// area.
std::span<const std::string_view> areaAtlases(std::string_view areaName);

void loadAreaAtlases(TextureManager& textures, std::string_view areaName);

/// Loads the atlases of the area entered, after unloading those of the area left unless the two share them.
void switchAreaAtlases(TextureManager& textures, std::string_view from, std::string_view to);

/// Unloads those of every area, for when the next stage will not follow on from the last.
void unloadAreaAtlases(TextureManager& textures);

/// The world map's atlases, the largest of all, which only the world map shows: they are loaded while
/// anything holds them.
class WorldAtlases {
public:
    explicit WorldAtlases(TextureManager& textures) : textures_(textures) {}

    /// Loads them unless they are held already. The last holder to let go unloads them.
    std::shared_ptr<const void> hold();

private:
    TextureManager& textures_;
    std::weak_ptr<const void> held_;
};

} // namespace kipzo
