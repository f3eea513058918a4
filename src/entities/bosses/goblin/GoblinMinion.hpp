#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

class GoblinBoss;

/// Walks from wall to wall at the height at which it hatched, and takes three hits.
class GoblinMinion : public Enemy {
public:
    struct Kind {
        std::string_view picture;
        int speed;
        bool haveSpear;
    };

    static constexpr Kind One{"goblinMinion1.png", 150, false};
    static constexpr Kind Two{"goblinMinion2.png", 100, true};

    GoblinMinion(LevelMap& levelMap, Kind kind, Vec2 place, Vec2 size, Ref<GoblinBoss> boss);

    void update(float dt, Millis time) override;
    void collisionWithWall() override;
    void onAttacked(Entity& attacker) override;
    Task onDeath(DeathOptions options = {}) override;

private:
    Ref<GoblinBoss> boss_;
};

} // namespace kipzo
