#pragma once

#include "entities/enemies/HoppingEnemy.hpp"

namespace kipzo {

/// Jumps up and down on one spot.
///
/// Level data: `velocity`, the speed of its take-off.
class JumpEnemy : public HoppingEnemy {
public:
    JumpEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void jump() override;

private:
    void thinkOnPlatform() override { jump(); }
    void stun() override;
    void die(Ending ending) override;
};

} // namespace kipzo
