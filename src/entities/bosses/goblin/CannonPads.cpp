#include "entities/bosses/goblin/CannonPads.hpp"

#include "entities/bosses/goblin/GoblinCannonBossFightingObject.hpp"

namespace kipzo {

CannonPad::CannonPad(LevelMap& levelMap, const LevelNode& node)
    : BaseBossFightingObject(levelMap, node, Shapes::Ignored) {
    addBoxBody(*this, PhysicFilterData::Item);
}

void CannonPad::collisionWithPlayer(Player&) {
    isDisabled = true;
    after(1s, [this] { isDisabled = false; });
    if (goblinCannon)
        work(*goblinCannon);
}

void CannonFireBossFightingObject::work(GoblinCannonBossFightingObject& cannon) {
    cannon.fire();
}

void CannonControlBossFightingObject::work(GoblinCannonBossFightingObject& cannon) {
    cannon.changeTarget();
}

} // namespace kipzo
