#pragma once

#include "entities/enemies/EnemyShot.hpp"

namespace kipzo {

class FlyMonkeyEnemy;

/// A boomerang: it flies out, slows, and is back at its monkey after four seconds.
class MonkeyBananaFire : public EnemyShot {
public:
    MonkeyBananaFire(LevelMap& levelMap, FlyMonkeyEnemy& monkey);

    void update(float dt, Millis time) override;

private:
    Ref<FlyMonkeyEnemy> monkey_;
    float direction_;
    float deltaTimeFly_ = 0;
    Task fading_;
};

} // namespace kipzo
