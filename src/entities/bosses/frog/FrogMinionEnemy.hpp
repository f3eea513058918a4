#pragma once

#include "entities/enemies/GroundEnemy.hpp"

namespace kipzo {

class GiantFrogBoss;

/// A frog of the Giant Frog's brood. It is hidden between waves, never removed, and its death earns nothing
/// but a drop.
class FrogMinionEnemy : public GroundEnemy {
public:
    FrogMinionEnemy(LevelMap& levelMap, const LevelNode& node);

    void enlist(GiantFrogBoss& boss);
    /// Shows it, still out of play, for a new wave.
    void initParam(Vec2 place);
    /// Lets it fall.
    void release() { returnToPlay(); }

    void update(float dt, Millis time) override;
    void collisionWithPlatform() override;
    void collisionWithWall() override { turnAbout(); }

private:
    void die(Ending) override { vanish(); }
    Task vanish();

    Ref<GiantFrogBoss> boss_;
    /// Its first landing of a wave gives it one.
    bool hasHome_ = false;
};

} // namespace kipzo
