/*
 * Looks up an area by name and loads or unloads the atlases of its region through the texture
 * manager. The region and the boss arena flag select one static list, and switching and unloading
 * work from the same lists. The world map's atlases stand apart, under a shared lease that loads
 * them when made and unloads them when destroyed.
 */
#include "popups/AreaAtlases.hpp"

#include "progress/Areas.hpp"
#include "toolkit/TextureManager.hpp"

namespace kipzo {

namespace {

using Atlases = std::span<const std::string_view>;

constexpr std::string_view valley[]{"mapValleyTexture0", "mapValleyTexture1", "valleyAndForestTexture0"};
constexpr std::string_view forest[]{"mapForestTexture0", "mapForestTexture1", "mapForestTexture2",
                                    "mapForestAnimTexture0", "valleyAndForestTexture0"};
constexpr std::string_view desert[]{"mapDesertTexture0", "mapDesertTexture1", "mapDesertTexture2"};
constexpr std::string_view frogArena[]{"giantFrogBossTexture0"};
constexpr std::string_view pumpkinArena[]{"pumpkinBossTexture0"};
constexpr std::string_view scorpionArena[]{"scorpionBossTexture0", "scorpionBossTexture1"};

/// The map's layout names them all, and would leave them loaded.
constexpr std::string_view worldAtlases[]{"worldPreview0", "worldPreview1", "worldPreview2",
                                          "worldPreviewWithAnim"};

/// By region.
constexpr std::array<Atlases, 3> stageAtlases{valley, forest, desert};
constexpr std::array<Atlases, 3> arenaAtlases{frogArena, pumpkinArena, scorpionArena};

} // namespace

Atlases areaAtlases(std::string_view areaName) {
    const Area* area = findArea(areaName);
    if (!area)
        return {};
    // The region is the index into either table, so the rows must keep the order of its values;
    // at() throws for one past the third row.
    return (area->isBossArena ? arenaAtlases : stageAtlases).at(static_cast<std::size_t>(area->region));
}

void loadAreaAtlases(TextureManager& textures, std::string_view areaName) {
    for (const std::string_view atlas : areaAtlases(areaName))
        textures.loadAtlas(atlas);
}

void switchAreaAtlases(TextureManager& textures, std::string_view from, std::string_view to) {
    // Equal data pointers mean that both names lead to the same static list. An unknown name gives
    // an empty span, so there is nothing to unload for it.
    if (areaAtlases(from).data() != areaAtlases(to).data())
        for (const std::string_view atlas : areaAtlases(from))
            textures.unloadAtlas(atlas);
    loadAreaAtlases(textures, to);
}

void unloadAreaAtlases(TextureManager& textures) {
    // Areas can share a list, and valleyAndForestTexture0 stands in two of them, hence the check
    // before each unload.
    for (const Area& area : areas)
        for (const std::string_view atlas : areaAtlases(area.name))
            if (textures.isLoaded(atlas))
                textures.unloadAtlas(atlas);
}

std::shared_ptr<const void> WorldAtlases::hold() {
    if (auto held = held_.lock())
        return held;
    struct Lease {
        explicit Lease(TextureManager& textures) : textures(textures) {
            for (const std::string_view atlas : worldAtlases)
                textures.loadAtlas(atlas);
        }
        Lease(const Lease&) = delete;
        ~Lease() {
            for (const std::string_view atlas : worldAtlases)
                textures.unloadAtlas(atlas);
        }
        TextureManager& textures;
    };
    auto held = std::make_shared<const Lease>(textures_);
    // held_ is weak and does not keep the lease alive. The texture manager must outlive the last
    // holder, whose release runs the destructor.
    held_ = held;
    return held;
}

} // namespace kipzo
