/*
 * Makes the pictures that entities are built from, as sprites or skeletons depending on the
 * asset's name, and places and plays them.
 */
#include "level/LevelPictures.hpp"

#include "engine/Sprite.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

std::unique_ptr<DisplayObject> makeLevelSprite(LevelMap& map, std::string_view asset) {
    auto sprite = map.game.textures.getSprite(asset, true);
    // At a mapScale of 0.7 this enlarges by about 1.43.
    sprite->scale(1 / mapScale);
    return sprite;
}

std::unique_ptr<DisplayObject> makeLevelPicture(LevelMap& map, std::string_view asset) {
    if (isSkeletonName(asset))
        return map.makeSpine(asset);
    return makeLevelSprite(map, asset);
}

void playPicture(DisplayObject& picture, bool once, std::string_view animName) {
    if (auto* spine = dynamic_cast<SpineObject*>(&picture)) {
        spine->play(once, animName);
    } else if (auto* sprite = dynamic_cast<Sprite*>(&picture)) {
        // Sets the sequence it already has, to rewind it before playing.
        sprite->setSequence(sprite->sequence().name);
        sprite->play();
    }
}

void placePart(DisplayObject& part, const LevelNode& entry) {
    entry.place(part);
    // After place(), which assigns the scale outright and would wipe out this factor.
    part.scale(entry.extraDatas.number("extraScale").value_or(1));
}

} // namespace kipzo
