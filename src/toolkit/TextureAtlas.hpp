#pragma once

#include "engine/Json.hpp"
#include "engine/Sprite.hpp"

#include <map>
#include <variant>

namespace kipzo {

/// One image cut into named frames, and the frame animations made of them.
class TextureAtlas {
public:
    /// A still picture, under its file name, or an animation, under its key.
    using SpriteData = std::variant<Frame, Sequences>;

    /// The frame table has either "sheet" and "frameIndex", or "frames" that carry their own names.
    TextureAtlas(std::string fullName, const TexturePtr& image, const Json& frameTable, float atlasScale = 1);

    const std::string name;
    const float scale;

    /// Adds the entries of an animation table. Throws for a frame that this atlas lacks.
    void defineSprites(const Json& animationTable);

    /// From 1; 0 for a name that is not a frame of this atlas.
    int getFrameNumber(std::string_view frameName) const;

    /// Null for a name that this atlas does not hold.
    const SpriteData* find(std::string_view spriteName) const;
    const std::map<std::string, SpriteData, std::less<>>& spriteDatas() const { return spriteDatas_; }

    /// A Sprite for an animation.
    static std::unique_ptr<Image> getSpriteByData(Engine& engine, const SpriteData& data);

private:
    Sequence defineAnim(const Json& entry, const std::string& sequenceName) const;
    std::vector<Frame> defineAnimSequential(const Json& entry) const;
    std::vector<Frame> defineAnimNotSequential(const Json& entry) const;
    int frameNumberOf(const Json& entry, int picture) const;

    std::vector<Frame> frames_;
    std::map<std::string, int, std::less<>> frameNumbers_;
    std::map<std::string, SpriteData, std::less<>> spriteDatas_;
};

} // namespace kipzo
