#pragma once

#include "engine/DisplayObject.hpp"
#include "level/LevelNode.hpp"

namespace kipzo {

class LevelMap;

constexpr bool isSkeletonName(std::string_view asset) {
    return asset.find("spine") != std::string_view::npos;
}

constexpr bool isAnimationName(std::string_view asset) {
    return asset.find("anim") != std::string_view::npos;
}

/// An atlas picture or frame animation, enlarged so that it shows at its own size inside the map scale.
std::unique_ptr<DisplayObject> makeLevelSprite(LevelMap& map, std::string_view asset);

/// The same or, by its name, a skeleton that the map's update loop steps. Nothing is playing yet.
std::unique_ptr<DisplayObject> makeLevelPicture(LevelMap& map, std::string_view asset);

/// Starts a skeleton or a frame animation from its beginning. `once` and `animName` are for a skeleton.
void playPicture(DisplayObject& picture, bool once = false, std::string_view animName = "animation");

/// Places one part of an entity as its sprite entry says.
void placePart(DisplayObject& part, const LevelNode& entry);

} // namespace kipzo
