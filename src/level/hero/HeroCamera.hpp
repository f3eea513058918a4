#pragma once

#include "engine/Geometry.hpp"

#include <optional>

namespace kipzo {

class LevelMap;
class Player;

/// Moves the world layer after the hero. Sideways it looks ahead, so that most of the screen lies before the
/// hero; up and down it moves only once the hero leaves a band of the screen.
class HeroCamera {
public:
    explicit HeroCamera(LevelMap& map);

    /// After every move of the hero. Only the signs of its speeds count.
    void follow(const Player& hero);
    /// Glides after a hero that was pushed that far out of its place on the screen.
    void followKnockBack(const Player& hero, float push);
    void centerOn(const Player& hero);
    /// Lifts the band, so that more is seen of what lies below.
    void lookDown(bool on) { isLookingDown_ = on; }

private:
    float slideX(const Player& hero, float dx) const;
    float slideY(const Player& hero, float dy) const;

    LevelMap& map_;
    float worldTop_;
    bool isLookingDown_ = false;
    std::optional<Vec2> oldPosition_;
};

} // namespace kipzo
