#pragma once

#include "entities/enemies/MummyEnemy.hpp"

namespace kipzo {

/// Charges like the mummy, but spiked. It takes two hits, and comes back at its home.
class WildBoarEnemy : public MummyEnemy {
public:
    WildBoarEnemy(LevelMap& levelMap, const LevelNode& node);

    Task onDeath(DeathOptions options) override;

private:
    void attack() override;
    void action() override;
    void respawn(float dx) override;
};

} // namespace kipzo
