#pragma once

#include "level/BaseEntity.hpp"

namespace kipzo {

/// One strip of the background, resting on its origin line.
class BgImage : public Entity {
public:
    /// `layer` is the key-value list of the layer.
    BgImage(LevelMap& levelMap, const LevelData& layer, Vec2 home);

    /// The share of the camera's motion that it follows: 1 moves with the world, 0 stays on the screen.
    float ratioX;
    float ratioY;
};

/// The anchor of a level: its x is the world's left end and its y the world's bottom line. It builds the
/// parallax background and starts the level's music.
class BkgPoint : public BaseEntity {
public:
    BkgPoint(LevelMap& levelMap, const LevelNode& node);

    /// Dims the background at once, and brings it back over a second.
    void setDark();
    void setNormal();

private:
    void setBrightness(float level);

    std::vector<Ref<BgImage>> layers_;
    Timer brightening_;
};

} // namespace kipzo
