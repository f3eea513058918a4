#pragma once

#include "entities/enemies/TrapEnemy.hpp"

namespace kipzo {

/// Hangs above the path and drops on the hero. Whatever it meets resets it; nothing kills it.
class DropEnemy : public TrapEnemy {
public:
    DropEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;

private:
    Task spring() override;
    Task burst();
};

} // namespace kipzo
