#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// Swims to and fro, and leaps the way it is swimming when the hero comes towards it. Nothing harms it.
///
/// Level data: `vxJump` and `vyJump`, in world units a second.
class FishEnemy : public Enemy {
public:
    FishEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void collision(const Contact&) override {}

private:
    void swim(float dt);
    void startLeap();
    void leap(float dt);
    Task surface();

    float vxJump_;
    float vyJump_;
    bool isJumping_ = false;
};

} // namespace kipzo
