/*
 * Handles how a pickup is touched, pulled and taken. A contact with the magnet puts it in the
 * level's loop, where `update` pulls it along until a contact with the hero takes it out and calls
 * `collisionWithPlayer`, which derived classes override.
 */
#include "entities/pickups/BasicItem.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Followers.hpp"

namespace kipzo {

namespace {

constexpr float magnetPull = 1000 * mapScale;

} // namespace

BasicItem::BasicItem(LevelMap& levelMap, const LevelNode& node, EntityKind kind)
    : BaseEntity(levelMap, kind, node, PhysicFilterData::Item),
      sfx(node.extraDatas.text("sfx").value_or("")) {}

LevelNode BasicItem::droppedNode(Vec2 place, std::string animation, float pictureScale) {
    return {.positionX = place.x,
            .positionY = place.y,
            .sprites = {{.sprite = std::move(animation), .scaleX = pictureScale, .scaleY = pictureScale}}};
}

void BasicItem::collision(const Contact& contact) {
    if (isDisabled || !contact.began())
        return;
    if (Player* hero = contact.otherAs<Player>()) {
        // Set before anything else, so the hero's other body part cannot take the pickup a second
        // time.
        isDisabled = true;
        drawnTo_ = nullptr;
        map.loop.removeObject(*this);
        collisionWithPlayer(*hero);
    } else if (const auto* magnet = contact.otherAs<PlayerMagnet>(); magnet && !inMagnetEffect()) {
        drawnTo_ = magnet->player;
        velocity_ = 0;
        map.loop.addObject(*this);
    }
}

void BasicItem::update(float dt, Millis) {
    // With the hero gone it leaves the loop and stays where it is, free to be caught by a magnet
    // again.
    if (!drawnTo_)
        return map.loop.removeObject(*this);
    // Speed builds up while the direction is taken anew each step: after half a second it is 500 *
    // `mapScale`, straight at wherever the hero is now.
    velocity_ += magnetPull * dt;
    translate((drawnTo_->position() - position()).normalized() * (velocity_ * dt));
}

void BasicItem::collisionWithPlayer(Player&) {
    sparkle();
    playSfx();
    remove();
}

void BasicItem::sparkle(float effectScale) const {
    game.effects.particles.createEffect(EffectKind::GET_MONEY_NAME, position(), {.scale = effectScale});
}

} // namespace kipzo
