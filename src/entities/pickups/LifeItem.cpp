/*
 * Trades the hero's touch for a life on the map's life bar, then removes itself.
 */
#include "entities/pickups/LifeItem.hpp"

#include "level/LevelMap.hpp"
#include "level/LifeBar.hpp"

namespace kipzo {

void LifeItem::collisionWithPlayer(Player&) {
    sparkle();
    map.lifeBar->addLife(*this);
    remove();
}

} // namespace kipzo
