#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

class ScorpionBoss;

/// An armadillo that drops from the sky, spins through its half of the arena and then lies open to a stomp,
/// which may leave the thunder icon. It is hidden between waves, never removed.
class ScorpionMinionEnemy : public Enemy {
public:
    ScorpionMinionEnemy(LevelMap& levelMap, const LevelNode& node);

    /// `indexName` keeps its particles apart from its twin's.
    void enlist(ScorpionBoss& boss, std::string indexName);
    void dropDown(Vec2 start);

    void update(float dt, Millis time) override;
    void collisionWithPlatform() override;
    void collisionWithWall() override;
    void onAttacked(Entity& attacker) override;
    Task onDeath(DeathOptions = {}) override;
    void dropItem() override;

private:
    enum class Motion { None, Falling, Rolling };

    void showShadow();
    void fall(float dt);
    void roll(float dt);
    void turn();
    Task land();
    Task spin();
    float tornadoTilt() const { return -15 * facing(); }

    Ref<ScorpionBoss> boss_;
    std::string indexName_;
    Motion motion_ = Motion::None;
    /// The half of the arena that it keeps to: 1 or -1.
    float direction_ = 1;
    Ref<Group> particleSand_;
    Ref<DisplayObject> shadow_;
    /// How much the shadow grows for each unit of the fall; fixed at the first drop.
    float factorScale_ = 0;
};

} // namespace kipzo
