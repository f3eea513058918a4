#pragma once

#include "toolkit/TextureAtlas.hpp"

#include <span>

namespace kipzo {

struct AtlasOptions {
    /// Replaces the scale of the atlas's resolution.
    std::optional<float> scale;
    std::string_view animSuffix = "_anim";
};

/// What to change in an animation for one sprite.
struct SequenceOverride {
    /// The sprite's name when absent.
    std::optional<std::string> name;
    std::optional<Millis> time;
    std::optional<int> loopCount;
};

/// Loads atlases by name and makes pictures from them. A sprite name is a picture's file name ("life.png") or
/// the key of an animation ("star1_anim"); every lookup throws for one that no loaded atlas holds. What was
/// made from an atlas stays valid after the atlas is unloaded.
class TextureManager {
public:
    explicit TextureManager(Engine& engine) : engine_(engine) {}

    /// "SD", "HD", "SemiHD" or "HDL": chooses the suffix that atlas names get. "HD" at first.
    void setResolutionType(std::string_view type);

    /// Without `addSuffix` the name is taken in full ("commonTexture0_hd"). Loading an atlas twice loads it
    /// once.
    const TextureAtlas& loadAtlas(std::string_view name, bool addSuffix = true,
                                  const AtlasOptions& options = {});
    /// Their pictures are decoded side by side. Throws as `loadAtlas` does, and then leaves none loaded of
    /// those that it loaded.
    void loadAtlases(std::span<const std::string_view> names);
    /// There is no count of loaders: one unload removes the atlas for all.
    void unloadAtlas(std::string_view baseName);
    bool isLoaded(std::string_view baseName) const;
    /// Also prints them.
    std::vector<std::string> getAllAtlasName() const;

    /// A still image or, for an animation, a Sprite that is not playing yet.
    std::unique_ptr<Image> getSprite(std::string_view name, bool noScale = false);
    std::unique_ptr<Sprite> getSprite(std::string_view name, const SequenceOverride& changes,
                                      bool noScale = false);
    /// `getSprite` for a name that must be an animation.
    std::unique_ptr<Sprite> getAnimation(std::string_view name);
    /// A picture to draw without a display object; for an animation, its first.
    Frame getFrame(std::string_view name);

    bool hasSprite(std::string_view name) { return find(name) != nullptr; }

private:
    struct CachedSprite {
        const TextureAtlas::SpriteData* data;
        float scale;
    };

    const CachedSprite* find(std::string_view name);
    const CachedSprite& require(std::string_view name);
    const Sequences& requireSequences(std::string_view name);
    void printMemory() const;

    Engine& engine_;
    std::string suffix_ = "_hd";
    std::map<std::string, TextureAtlas, std::less<>> atlases_;
    std::map<std::string, CachedSprite, std::less<>> sprites_;
};

} // namespace kipzo
