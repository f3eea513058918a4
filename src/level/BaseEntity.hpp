#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// An entity with one look: the pictures of its node. Their animations start after a short random delay, so
/// that neighbours do not move in step. For one with several looks, see MultySprites.
class BaseEntity : public Entity {
public:
    /// With a filter it gets a sensor body, if the node has shapes.
    BaseEntity(LevelMap& levelMap, EntityKind kind, const LevelNode& node,
               std::optional<CollisionFilter> filter = {});

    /// The group of each picture, by its name or as "Root".
    std::map<std::string, Ref<Group>, std::less<>> tableSprites;

private:
    void addPart(const LevelNode& entry);
};

} // namespace kipzo
