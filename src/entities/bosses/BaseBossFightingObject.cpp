/*
 * Gives a boss fight prop its optional body and passes the hero's touch on to collisionWithPlayer.
 */
#include "entities/bosses/BaseBossFightingObject.hpp"

namespace kipzo {

BaseBossFightingObject::BaseBossFightingObject(LevelMap& levelMap, const LevelNode& node, Shapes shapes)
    : MultySprites(levelMap, EntityKind::BossFightingObject, node) {
    // Shapes::Ignored keeps the node's shapes from becoming a body here.
    if (shapes == Shapes::Used && !node.physics.empty())
        addPhysicBody(*this, node, PhysicFilterData::Item);
}

void BaseBossFightingObject::collision(const Contact& contact) {
    if (Player* hero = heroMet(contact); hero && !isDisabled)
        collisionWithPlayer(*hero);
}

} // namespace kipzo
