/*
 * A pickup that adds nothing to BasicItem but its kind and its answer to the hero's touch.
 */
#pragma once

#include "entities/pickups/BasicItem.hpp"

namespace kipzo {

class LifeItem : public BasicItem {
public:
    LifeItem(LevelMap& levelMap, const LevelNode& node) : BasicItem(levelMap, node, EntityKind::LifeItem) {}

private:
    void collisionWithPlayer(Player& hero) override;
};

} // namespace kipzo
