#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// Wakes and sleeps by turns; awake, it swallows a hero who touches it and spits it out bitten. A powered-up
/// hero or the slam's blast kills it.
///
/// Level data, in seconds: `timeAwake`, `timeSleep`, `timeAttack`.
class StandBiteTreeEnemy : public Enemy {
public:
    StandBiteTreeEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;

private:
    enum class Mood { Awake, Biting, Asleep };

    Task liveFrom(Mood mood);
    Task attack(Player& hero);

    Millis timeAwake_;
    Millis timeSleep_;
    Millis timeAttack_;
    Mood mood_ = Mood::Awake;
};

} // namespace kipzo
