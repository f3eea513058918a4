#pragma once

#include "level/Entity.hpp"

namespace kipzo {

class FrogMinionEnemy;

/// A harmless bubble that drifts to the right with a minion in it, and bursts to let it out.
class BubbleSpawnFrog : public Entity {
public:
    BubbleSpawnFrog(LevelMap& levelMap, Vec2 start, FrogMinionEnemy& frog);

    void update(float dt, Millis time) override;

private:
    Task swell();
    Task explode();

    Ref<FrogMinionEnemy> frog_;
    float vx_;
};

} // namespace kipzo
