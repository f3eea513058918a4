#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// A round blast that hurts the hero, the goblin and its minions alike, and sets off mines and cannon balls.
class BallExplosion : public Entity {
public:
    struct Kind {
        /// At a scale of 1.
        float radius;
        int dam;
    };

    /// `size` is the scale of what explodes; its sign does not count.
    BallExplosion(LevelMap& levelMap, Kind kind, Vec2 place, float size);

private:
    Task burst(DisplayObject& fireball);
};

inline constexpr BallExplosion::Kind GoblinBallExplosion{.radius = 150, .dam = 50};
inline constexpr BallExplosion::Kind CannonBallExplosion{.radius = 100, .dam = 10};

} // namespace kipzo
