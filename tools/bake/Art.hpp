#pragma once

#include "bake/Bitmap.hpp"
#include "engine/Geometry.hpp"

#include <map>

namespace kipzo::bake {

class Line;

/// One rendered group of a drawing.
struct Picture {
    Path drawing;
    std::string id;
    /// With its extension.
    std::string name;
    std::vector<std::string> atlases;
    /// Where it goes as a plain image, if anywhere.
    std::string folder;
    /// Pixels to a unit of the drawing.
    float scale = 1;
    /// The whole picture, in the drawing's units.
    Rect box;
    /// The part of it that is stored, in pixels.
    PixelBox kept;
    /// Holds that part.
    Path file;

    int pixelWidth() const { return static_cast<int>(std::lround(box.width() * scale)); }
    int pixelHeight() const { return static_cast<int>(std::lround(box.height() * scale)); }
};

struct BakedSkeleton {
    std::string name;
    Path rig;
    float imageScale = 1;
    /// Of its file.
    std::string text;
};

/// What the steps so far have made, for the sources that name it.
struct Art {
    /// In the order of their drawings. Others point into it, so it does not change once it is filled.
    std::vector<Picture> pictures;
    /// The first picture of each frame animation.
    std::map<std::string, const Picture*, std::less<>> animations;
    std::vector<BakedSkeleton> skeletons;

    /// An atlas frame, whose ".png" may be left out, or the first frame of an animation. Null if unknown.
    const Picture* findSprite(std::string_view name) const;
    /// The same, but an unknown name is a fault of the line.
    const Picture& sprite(std::string_view name, const Line& line) const;
    /// What the game calls a sprite that `findSprite` knows.
    std::string spriteName(std::string_view name) const;
    /// A plain image by its resource path, or null.
    const Picture* findImage(const Path& resource) const;
    const BakedSkeleton* findSkeleton(std::string_view name) const;
};

} // namespace kipzo::bake
