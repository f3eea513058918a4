#pragma once

#include "entities/enemies/HoppingEnemy.hpp"

namespace kipzo {

/// A hopper that goes to and fro. It turns only once it has landed beyond an end of its beat.
///
/// Level data: `moveRange`, `timeDelay` (seconds).
class RovingHopper : public HoppingEnemy {
public:
    RovingHopper(LevelMap& levelMap, const LevelNode& node);

protected:
    float vxMax = 250 * mapScale;
    /// To each side of its home.
    float moveRange;

    void stun() override;

    /// Turns about, and goes on at `vxMax`.
    void turnBack();
    /// Gives back the sideways speed that a stun has taken.
    void regainSpeed();
};

} // namespace kipzo
