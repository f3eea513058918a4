#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// Sleeps and wakes by turns at its roost, and while awake dives at a hero who comes towards it below. Only
/// the touch of a hero in a skill kills it.
///
/// Level data: `timeDelay` (seconds).
class BatEnemy : public Enemy {
public:
    BatEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;

private:
    Task roost();
    bool seesPrey() const;
    void startDive();
    void dive(float dt);
    Task rest();

    bool isSleep_ = true;
    bool isFlying_ = false;
    float deltaTimeFly_ = 0;
};

} // namespace kipzo
