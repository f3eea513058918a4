/*
 * Runs two tasks side by side, one for the fade in and out and one for the shaking, while
 * isDisabled decides whether a touch counts: from the end of the fade-in until the hero takes the
 * icon or it is gone.
 */
#include "entities/bosses/scorpion/ThunderBossFightingObject.hpp"

#include "engine/Sprite.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

ThunderBossFightingObject::ThunderBossFightingObject(LevelMap& levelMap, Vec2 place)
    : Entity(levelMap, EntityKind::ItemBossFighting) {
    insert(game.textures.getAnimation("thunder_icon")).play();
    setPosition(place);
    addBoxBody(*this, PhysicFilterData::Item);
    stay();
    shiver();
}

Task ThunderBossFightingObject::stay() {
    isDisabled = true;
    co_await transitionFrom({.alpha = 0, .time = 500ms});
    isDisabled = false;
    co_await transitionTo({.alpha = 0, .time = 500ms, .delay = 2500ms});
    needRemove = true;
}

Task ThunderBossFightingObject::shiver() {
    for (;;)
        co_await game.toolkit.effect.shake(*this, 4, 1s, 2, 5);
}

void ThunderBossFightingObject::collision(const Contact& contact) {
    if (isDisabled || !heroMet(contact))
        return;
    playSound("u28");
    isDisabled = true;
    needRemove = true;
    // Set on the map, and holding the host rather than the icon, since the icon is already marked
    // for removal.
    map.after(50ms, [&host = map.host] { host.attackBoss(); });
}

} // namespace kipzo
