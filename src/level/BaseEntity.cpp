/*
 * Builds an entity's look from its node: each sprite entry becomes a group placed as the entry
 * says, with its picture inside. The optional body comes after the pictures.
 */
#include "level/BaseEntity.hpp"

#include "level/LevelMap.hpp"
#include "level/LevelPictures.hpp"

namespace kipzo {

BaseEntity::BaseEntity(LevelMap& levelMap, EntityKind kind, const LevelNode& node,
                       std::optional<CollisionFilter> filter)
    : Entity(levelMap, kind, node) {
    for (const LevelNode& entry : node.sprites)
        addPart(entry);
    if (filter && !node.physics.empty())
        addPhysicBody(*this, node, *filter);
}

void BaseEntity::addPart(const LevelNode& entry) {
    Group& part = add<Group>();
    placePart(part, entry);
    // Nameless entries share the key "Root", so the last of them is the one found there.
    tableSprites[entry.name.empty() ? "Root" : entry.name] = part;

    const std::string asset = entry.extraDatas.text("onNormal").value_or(entry.sprite);
    DisplayObject& picture = part.insert(makeLevelPicture(map, asset));
    // Only skeletons and frame animations need starting; the factor of 1 to 9 gives a delay of 100
    // to 900 ms.
    if (isSkeletonName(asset) || isAnimationName(asset))
        picture.after(100ms * engine().random.integer(1, 9), [&picture] { playPicture(picture); });
}

} // namespace kipzo
