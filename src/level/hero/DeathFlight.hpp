#pragma once

#include "engine/Group.hpp"

namespace kipzo {

class LevelMap;
class Player;

/// The hero's death: its angel floats away while the level runs on, until it is gone or the player taps. Then
/// the level map respawns. An overlay of the map, since it outlives the hero.
class DeathFlight : public Group {
public:
    explicit DeathFlight(const Player& hero);

    /// Call it once the overlay is on the stage.
    void start();

private:
    void floatAway();
    void skip();
    void finish();
    void respawn();

    LevelMap& map_;
    /// Lies in the hero's layer.
    Ref<DisplayObject> angel_;
    bool isFinished_ = false;
    /// From a moment after the start, a tap or the confirming key cuts the flight short.
    bool canSkip_ = false;
    bool isSkipPressed_ = false;
};

} // namespace kipzo
