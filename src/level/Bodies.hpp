#pragma once

#include "level/LevelNode.hpp"
#include "level/PhysicFilterData.hpp"

namespace kipzo {

/// The sensor body that a node's shapes describe, flipped as the node is. A polygon of 9 to 13 vertices
/// becomes two elements; `withMirror` follows each polygon with its mirror image. Throws when the node has no
/// shape.
BodyParams bodyOf(const LevelNode& node, CollisionFilter filter, bool withMirror = false);

/// Gives the object that body.
Body& addPhysicBody(DisplayObject& object, const LevelNode& node, CollisionFilter filter,
                    bool withMirror = false);

/// A sensor box of the object's present size, centred on its position.
Body& addBoxBody(DisplayObject& object, CollisionFilter filter, BodyType type = BodyType::Dynamic);

Body& addCircleBody(DisplayObject& object, float radius, CollisionFilter filter,
                    BodyType type = BodyType::Dynamic);

} // namespace kipzo
