#pragma once

#include "entities/pickups/BasicItem.hpp"

namespace kipzo {

/// A star: yellow and worth 1, blue and worth 3, or red and worth 10.
class Coin : public BasicItem {
public:
    static constexpr int blueAmount = 3;
    static constexpr int redAmount = 10;

    Coin(LevelMap& levelMap, const LevelNode& node);
    /// Dropped by an enemy: `map.spawn<Coin>(place, Coin::blueAmount)`.
    Coin(LevelMap& levelMap, Vec2 place, int worth);

    const int amount;

private:
    void collisionWithPlayer(Player& hero) override;
};

} // namespace kipzo
