/*
 * Takes the first touch of the hero, then ignores the rest for as long as isDisabled stays set.
 * Clearing it is left to the subclass's movePlatform().
 */
#include "entities/platforms/PlatformSwitch.hpp"

#include "toolkit/TextUtils.hpp"

namespace kipzo {

PlatformSwitch::PlatformSwitch(LevelMap& levelMap, const LevelNode& node)
    : MultySprites(levelMap, EntityKind::ControlPlatform, node),
      listPlatform_(split(node.extraDatas.requireText("listPlatform"), "-")),
      sfx_(node.extraDatas.text("sfx")) {
    addPhysicBody(*this, node, PhysicFilterData::Item);
}

void PlatformSwitch::collision(const Contact& contact) {
    if (isDisabled || !heroMet(contact))
        return;
    isDisabled = true;
    showState("onAction");
    movePlatform();
    if (sfx_)
        playSound(*sfx_);
}

} // namespace kipzo
