/*
 * Turns the camera when the hero crosses a line or touches an area. Both triggers only work out
 * the direction of travel and leave the choice of look to `activeCamera`.
 */
#include "entities/markers/CameraControl.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

CameraTrigger::CameraTrigger(LevelMap& levelMap, EntityKind kind, const LevelNode& node,
                             std::optional<CollisionFilter> filter)
    : BaseEntity(levelMap, kind, node, filter), looksDown_(node.extraDatas.text("type") != "up"),
      isFixed_(node.extraDatas.isTrue("fixed")) {}

void CameraTrigger::activeCamera(Player& hero, bool isRightward) const {
    // A trigger of type "up" that is not fixed looks up for a rightward hero and down for a
    // leftward one.
    hero.lookDown(isFixed_ || isRightward ? looksDown_ : !looksDown_);
}

void CameraControl::update(float, Millis) {
    if (isDisabled || !map.player)
        return;
    const float now = map.player->x - x;
    // The first call has no old position and uses the present one, so `before` equals `now` and
    // nothing fires.
    const float before = std::exchange(oldPlayerX_, map.player->x).value_or(map.player->x) - x;
    if (before != now && before * now <= 0)
        activeCamera(*map.player, now > before);
}

void CameraControlPhysic::collision(const Contact& contact) {
    if (Player* hero = heroMet(contact); hero && !isDisabled && contact.otherElement == ELEMENT_TORSO)
        activeCamera(*hero, hero->x < x);
}

} // namespace kipzo
