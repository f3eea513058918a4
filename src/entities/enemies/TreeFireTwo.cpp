/*
 * Throws a shot along an arc under its own gravity and fades it out at the first touch of the hero
 * or a platform; `isDisabled` makes later contacts count for nothing.
 */
#include "entities/enemies/TreeFireTwo.hpp"

namespace kipzo {

TreeFireTwo::TreeFireTwo(LevelMap& levelMap, Vec2 start, float angle, Vec2 scales)
    : EnemyShot(levelMap, {.picture = "tree_fire",
                           .position = start,
                           .scale = scales,
                           .velocity = velocityAt(-angle, 800 * mapScale),
                           .gravity = 800 * mapScale,
                           .spin = 360,
                           .dam = 30}) {
    face(velocity.x);
    after(5s, [this] { needRemove = true; });
}

void TreeFireTwo::collision(const Contact& contact) {
    const EntityKind other = kindOfOther(contact);
    if (!contact.began() || isDisabled || (other != EntityKind::Player && other != EntityKind::Platform))
        return;
    isDisabled = true;
    // Put off by a moment, so the body is not switched off while its contact is still being
    // handled.
    after(1ms, [this] { setBodyActive(false); });
    fadeAway(500ms);
}

} // namespace kipzo
