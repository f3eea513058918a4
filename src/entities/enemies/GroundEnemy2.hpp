#pragma once

#include "entities/enemies/RovingHopper.hpp"

namespace kipzo {

/// A restless hopper that pauses only at the ends of its beat.
///
/// Level data: `level`, which picks the skin "skin1", "skin2"...; level 2 hurts more.
class GroundEnemy2 : public RovingHopper {
public:
    GroundEnemy2(LevelMap& levelMap, const LevelNode& node);

    void jump() override;

private:
    void thinkOnPlatform() override;
    void die(Ending ending) override;
    Task action();
};

} // namespace kipzo
