#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// A boss that no screen leads to. It walks between five stations, and at each throws minions and mines until
/// it has enough of them on the field, and then one cannon ball. It leaves no reward.
class GoblinBoss : public Enemy {
public:
    static constexpr int maxHp = 100;

    GoblinBoss(LevelMap& levelMap, const LevelNode& node);

    /// The station that it is at or walking to, from 1.
    int indexPos = 3;
    /// What it has on the field; entries may be empty.
    std::vector<Ref<Entity>> tableMinions;
    std::vector<Ref<Entity>> tableMines;

    /// In percent, that a minion hatches without a spear.
    int chanceMinion() const { return 100 * hp / maxHp; }

    void update(float dt, Millis time) override;
    void onAttacked(Entity& attacker) override;

private:
    enum class Throw { Minion, Mine, Cannon };

    Task cycle();
    Task findTargetPos();
    Task action();
    float throwAngle() const;
    int maxMine() const;
    Task flinch();

    Signal<> arrived_;
    bool isWalking_ = false;
    /// The wait after a throw, which a hit holds up.
    Timer nextThrow_;
    Ref<DisplayObject> stationSign_;
};

} // namespace kipzo
