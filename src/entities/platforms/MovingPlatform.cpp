/*
 * Marks its subclasses as moving and as special bouncers, and lets each supply its own default
 * rest.
 */
#include "entities/platforms/MovingPlatform.hpp"

namespace kipzo {

MovingPlatform::MovingPlatform(LevelMap& levelMap, const LevelNode& node, Millis defaultDelay)
    : Platform(levelMap, node), timeDelay(node.extraDatas.seconds("timeDelay").value_or(defaultDelay)) {
    canMove = true;
    jumpLikeEnemy = true;
}

} // namespace kipzo
