#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// Patrols a straight stretch around its home, pausing at each end, whatever lies under or before it.
///
/// Level data: `moveRange` and `velocity` (both take the map scale twice, which level files rely on),
/// `moveY`, `negative`, and in seconds `timeAction`, `timeAttack` and `timeDelay`.
class HorizontalEnemy : public Enemy {
public:
    HorizontalEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void onAttacked(Entity& attacker) override;
    void collisionWithPlatform() override {}

protected:
    /// For a kind that turns without a pause.
    static constexpr Millis noPause = 1ms;

    float vxMax;
    /// To each side of its home.
    float moveRange;
    /// The amplitude of a vertical wave.
    std::optional<float> moveY;
    Millis timeAction;
    Millis timeAttack;
    /// Pausing at an end.
    bool isAction = false;
    /// Standing still for an attack.
    bool isAttacking = false;

    /// It has reached an end.
    virtual void action();
    /// The turn.
    virtual void actionDone();

    bool isPatrolling() const { return !isDisabled && !isAction && !isAttacking; }
    /// At `vxMax`, the way it faces.
    void walkOn() { vx = vxMax * facing(); }

    /// The lighter spear rule: a spear also gives way to a powered-up hero and to any explosion.
    bool guardsAgainst(const Entity& attacker) const;
    /// Reels from a hit for a second, then patrols again.
    Task stagger();
    /// Back on patrol with these hits and no spear.
    void resumePatrol(int hits);

private:
    Task pauseAtEnd();

    /// Radians a second. It keeps the pace of the level data, whatever a kind makes of its speed.
    float wFly_ = 0;
    float deltaTimeFly_ = 0;
};

} // namespace kipzo
