/*
 * Sets up what entities have in common and gives them short ways to the map's timers, the effects
 * and the sounds. The two free functions tell a contact handler who the other party is.
 */
#include "level/Entity.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

Entity::Entity(LevelMap& levelMap, EntityKind kind)
    : Widget(levelMap.engine()), map(levelMap), game(levelMap.game), entity(kind) {}

Entity::Entity(LevelMap& levelMap, EntityKind kind, const LevelNode& node) : Entity(levelMap, kind) {
    name = node.name;
    node.place(*this);
    isVisible = node.visible;
    // Read after place, so that home is the final position; SpearPlatform returns to it in every
    // cycle.
    initX = x;
    initY = y;
    originScaleX = node.scaleX;
    originScaleY = node.scaleY;
}

FrameTimer Entity::addTimer(Millis delay, Callback callback, int loop) const {
    // The timer runs on the map's loop rather than the engine's, with this entity as its object.
    return map.loop.addTimer(*this, delay, std::move(callback), loop);
}

Task Entity::tremble(int steps, Millis stepTime) {
    return game.toolkit.effect.shake(*this, steps, stepTime, 2, 4, mapScale);
}

void Entity::playSound(std::string_view soundName) const {
    game.sounds.playSound(soundName);
}

EntityKind kindOfOther(const Contact& contact) {
    const auto* other = contact.otherAs<Entity>();
    return other ? other->entity : EntityKind::None;
}

Player* heroMet(const Contact& contact) {
    Player* hero = contact.otherAs<Player>();
    // The cast yields null for any other party, so this test also covers contacts without a hero.
    return hero && contact.began() && hero->isBodyActive() ? hero : nullptr;
}

} // namespace kipzo
