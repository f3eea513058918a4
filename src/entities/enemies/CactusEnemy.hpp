#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// Pricks a hero who touches it, a moment later. Only the slam kills it.
class CactusEnemy : public Enemy {
public:
    CactusEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;

private:
    Task attack(Player& hero);
};

} // namespace kipzo
