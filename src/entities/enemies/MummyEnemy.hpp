#pragma once

#include "entities/enemies/HorizontalEnemy.hpp"

namespace kipzo {

/// Charges at a hero ahead of it, as far as the end of its patrol. Killed, it lies where it fell and rises
/// again.
class MummyEnemy : public HorizontalEnemy {
public:
    MummyEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void onAttacked(Entity& attacker) override;
    Task onDeath(DeathOptions options) override;

protected:
    std::string soundAttack = "m27";
    /// How long it reels from a hit that it survives.
    Millis timeAttacked = 1s;

    virtual void attack();
    void action() override;
    void respawn(float dx) override;

    /// A death up to the particles.
    Task collapse(Millis delay, std::optional<Achievement> achievement);
    /// Turns towards `dx` and is back on patrol after that time.
    Task rise(float dx, Millis time, int hits);

private:
    Task reel();

    bool isRunning_ = false;
};

} // namespace kipzo
