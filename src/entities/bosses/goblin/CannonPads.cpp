/*
 * Turns the hero's touch into a call on the linked cannon, then keeps the pad disabled for a
 * second so that one touch does not work it repeatedly.
 */
#include "entities/bosses/goblin/CannonPads.hpp"

#include "entities/bosses/goblin/GoblinCannonBossFightingObject.hpp"

namespace kipzo {

CannonPad::CannonPad(LevelMap& levelMap, const LevelNode& node)
    : BaseBossFightingObject(levelMap, node, Shapes::Ignored) {
    addBoxBody(*this, PhysicFilterData::Item);
}

void CannonPad::rest() {
    isDisabled = true;
    after(1s, [this] { isDisabled = false; });
}

void CannonFireBossFightingObject::collisionWithPlayer(Player&) {
    // Rests with or without a cannon, so an early touch costs one second.
    rest();
    if (goblinCannon)
        goblinCannon->fire();
}

void CannonControlBossFightingObject::collisionWithPlayer(Player&) {
    isDisabled = true;
    if (!goblinCannon)
        return;
    goblinCannon->changeTarget();
    rest();
}

} // namespace kipzo
