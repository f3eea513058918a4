#pragma once

#include "entities/enemies/RovingHopper.hpp"

namespace kipzo {

/// A frog: it sits a while after every hop, and comes back where it died.
class GroundEnemy : public RovingHopper {
public:
    GroundEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void jump() override;

protected:
    void thinkOnPlatform() override;
    void die(Ending ending) override;

private:
    Task sit();
    Task lieDead(bool isFlung);
    void respawn(float dx) override;
};

} // namespace kipzo
