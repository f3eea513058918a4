#pragma once

#include "entities/bosses/Boss.hpp"

#include <array>

namespace kipzo {

class ScorpionMinionEnemy;
class ScorpionMinionEnemy2;

/// The third boss. It swims to and fro in the sand: at the right it throws a ring of fire sands, at the left
/// it calls its armadillos, and on the way it may stab at the hero from below. Only thunder hurts it.
class ScorpionBoss : public Boss {
public:
    ScorpionBoss(LevelMap& levelMap, const LevelNode& node);

    /// Both of the present wave.
    int numWaterColumn = 0;
    bool hasDroppedThunder = false;

    /// Both hide the minions that every wave reuses, and must come before `startSwim`.
    void initTwoDillos(ScorpionMinionEnemy& dillo1, ScorpionMinionEnemy& dillo2);
    void initTwoSuperDillos(ScorpionMinionEnemy2& sDillo1, ScorpionMinionEnemy2& sDillo2);
    void startSwim();

    /// The thunder's hit, for a paused level. `onDone` comes when the shock is over, and must resume it.
    /// Minions and sands that are under way go on.
    void onThunder(Callback onDone);

    void update(float dt, Millis time) override;
    void collision(const Contact&) override {}

private:
    struct Difficulty {
        int numBubble;
        /// Percent.
        int chanceWater;
        int chanceJump;
        int numTailAttack;
    };

    const Difficulty& difficulty() const;
    bool hasChance(int percent) const { return draw(0, 99) < percent; }

    Task swim();
    void stopSwimming();
    bool wantsTailAttack();
    void dive();
    Task surface();
    Task tailAttack();
    void stab();
    void withdrawTail();
    Task callWave();
    Task spawnMinion();
    void spawnWaterColumn();
    Task fireSands();
    Task endureShock(Callback onDone);
    Task recover();
    void throwSand(Vec2 place, float size = 1);
    float trailX() const;

    std::array<Ref<ScorpionMinionEnemy>, 2> tableMinions_;
    std::array<Ref<ScorpionMinionEnemy2>, 2> tableSuperMinions_;
    const float moveXMin_;
    const float moveXMax_;
    bool isSwimming_ = false;
    /// This pass has had its chance of a tail attack. The first has none.
    bool checkJump_ = true;
    /// Its scales from before a tail attack that is under way.
    std::optional<Vec2> oldScale_;
    Timer swimSound_;
    Ref<Group> particleSand_;
};

} // namespace kipzo
