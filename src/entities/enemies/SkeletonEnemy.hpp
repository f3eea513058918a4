#pragma once

#include "entities/enemies/HorizontalEnemy.hpp"

namespace kipzo {

/// Throws its sword at a hero above it, once on each leg of a fixed patrol. Two hits break it apart, and its
/// skull runs on as a `SkeletonEnemy2`; only that one's death is a kill.
class SkeletonEnemy : public HorizontalEnemy {
public:
    SkeletonEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void onAttacked(Entity& attacker) override;

private:
    void action() override;
    void actionDone() override;
    Task attack(Vec2 aim);
    void throwSword(Vec2 firstAim);
    Task pullItselfTogether();
    Task fallApart();

    bool didAttack_ = false;
};

} // namespace kipzo
