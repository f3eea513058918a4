#pragma once

#include "entities/pickups/BasicItem.hpp"

namespace kipzo {

/// A lollipop that restores health and skill energy.
class PotionItem : public BasicItem {
public:
    static constexpr int usualAmount = 30;

    PotionItem(LevelMap& levelMap, const LevelNode& node);
    /// Dropped by an enemy: `map.spawn<PotionItem>(place)`.
    PotionItem(LevelMap& levelMap, Vec2 place, int strength = usualAmount);

    int amount;

private:
    void collisionWithPlayer(Player& hero) override;
};

} // namespace kipzo
