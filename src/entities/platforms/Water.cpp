/*
 * Gives water its sensor body; a node without shapes throws here.
 */
#include "entities/platforms/Water.hpp"

namespace kipzo {

Water::Water(LevelMap& levelMap, const LevelNode& node) : MultySprites(levelMap, EntityKind::Water, node) {
    addPhysicBody(*this, node, PhysicFilterData::Platform);
}

} // namespace kipzo
