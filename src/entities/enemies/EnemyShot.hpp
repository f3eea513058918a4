#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// A picture that flies, spins and hurts the hero. Make one with `LevelMap::spawn`; it removes itself once it
/// has fallen far below the level.
class EnemyShot : public Entity {
public:
    struct Params {
        std::string_view picture;
        Vec2 position;
        /// Usually that of whoever throws it. The body is a box of the scaled picture.
        Vec2 scale{1, 1};
        Vec2 velocity;
        float gravity = 0;
        /// Degrees a second, in the sense in which it flies.
        float spin = 0;
        int dam = 20;
        CollisionFilter filter = PhysicFilterData::Enemy;
    };

    EnemyShot(LevelMap& levelMap, const Params& params);

    Vec2 velocity;

    /// It stands still while disabled.
    void update(float dt, Millis time) override;

protected:
    /// The contact has just begun, with a platform that the shot falls on.
    bool hasLanded(const Contact& contact) const;
    /// That, or with the hero.
    bool hasStruck(const Contact& contact) const;
    void showBurst(float effectScale) const;
    Task fadeAway(Millis time);

private:
    float gravity_;
    float spin_;
};

/// A speed along an angle in degrees, where 0 points right and negative angles point up.
inline Vec2 velocityAt(float degrees, float speed) {
    return Vec2{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))} * speed;
}

} // namespace kipzo
