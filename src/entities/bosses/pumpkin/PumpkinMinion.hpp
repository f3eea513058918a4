#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// A wisp that flares up and then drifts away from the middle of the arena until it meets a wall. Nothing
/// kills it.
class PumpkinMinion : public Enemy {
public:
    PumpkinMinion(LevelMap& levelMap, Vec2 start, Vec2 size);

    void update(float dt, Millis time) override;
    void collisionWithWall() override { needRemove = true; }
    void collisionWithPlatform() override {}
    void onAttacked(Entity&) override {}

private:
    Task flareUp();

    float deltaTimeFly_ = 0;
};

} // namespace kipzo
