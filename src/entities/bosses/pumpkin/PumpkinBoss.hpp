#pragma once

#include "entities/bosses/Boss.hpp"

namespace kipzo {

/// The second boss. It leaps out of sight, follows the hero and slams down; a slam that misses leaves it open
/// to a stomp. After each hit it calls wisps, and near the end a fire bomb too.
class PumpkinBoss : public Boss {
public:
    PumpkinBoss(LevelMap& levelMap, const LevelNode& node);

    /// It keeps above the hero.
    bool checkPlayerPos = false;

    void update(float dt, Millis time) override;
    void collisionWithPlayer(Player& hero, const Contact& contact) override;
    void collisionWithPlatform() override;
    void collision(const Contact& contact) override;
    void onAttacked(Entity& attacker) override;

private:
    Task enter();
    Task cycle();
    Task leap();
    Task findPlayerPos();
    Task land();
    Task reel();
    void spawnMinion();
    float bombAngle() const;
    void startFalling();
    Vec2 deathPoint() const override;

    Signal<> reachedTop_;
    Signal<> landed_;
    Ref<DisplayObject> shadow_;
    /// On the ground, or hovering.
    bool isWaiting_ = false;
    /// Its last fall has touched the hero. The first counts as one that has.
    bool hasAttack_ = true;
};

} // namespace kipzo
