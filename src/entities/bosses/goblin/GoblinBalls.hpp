#pragma once

#include "entities/enemies/EnemyShot.hpp"

namespace kipzo {

class GoblinBoss;

/// What the goblin throws. It is harmless itself, falls through the first platform and lands on the second.
class GoblinBall : public EnemyShot {
public:
    static constexpr float gravity = 650 * mapScale;

    void collision(const Contact& contact) override;

protected:
    GoblinBall(GoblinBoss& thrower, float angle, std::string_view picture, float spin,
               CollisionFilter filter);

    /// It has stopped, and is disabled.
    virtual void land() = 0;
    /// Removes it in a puff, and answers where that was, raised by so much.
    Vec2 crack(float rise);

    /// Empty once the goblin is dead.
    Ref<GoblinBoss> boss;
    const Vec2 originScale;

private:
    int indexCollision_ = 0;
};

/// Hatches a minion.
class GoblinMinionSpawnBall : public GoblinBall {
public:
    GoblinMinionSpawnBall(LevelMap&, GoblinBoss& thrower, float angle);

private:
    void land() override;
};

/// Turns into a mine.
class GoblinMineBall : public GoblinBall {
public:
    GoblinMineBall(LevelMap&, GoblinBoss& thrower, float angle);

private:
    void land() override;
};

/// The goblin's cannon ball. Once it has landed the hero may pick it up for the cannon, until it swells and
/// explodes.
class GoblinBossBall : public GoblinBall {
public:
    GoblinBossBall(LevelMap&, GoblinBoss& thrower, float angle);

    void collision(const Contact& contact) override;

private:
    void land() override { burnFuse(); }
    Task burnFuse();
    void explode();

    bool inExplode_ = false;
};

} // namespace kipzo
