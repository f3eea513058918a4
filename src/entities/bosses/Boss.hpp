#pragma once

#include "entities/bosses/BossReward.hpp"
#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// What the three bosses share: five hit points with a skin for each, the music of the last lives, and a
/// death that leaves the reward. A boss starts disabled and with its spear. Its cycle runs in `timer`, so a
/// hit ends whatever it was doing.
class Boss : public Enemy {
public:
    static constexpr int fullHp = 5;

    struct Traits {
        /// The part that gets the states below, which the node's first part names.
        std::string_view partName;
        std::vector<std::string_view> extraStates;
        std::string_view lateMusic;
        int lateMusicHp = 2;
        std::string_view deathSound;
        Millis deathWait;
        float deathEffectScale = 1;
        /// From the death point up to the reward.
        float rewardRise = 0;
        BossReward reward;
    };

    Task onDeath(DeathOptions = {}) override;

protected:
    struct Quake {
        Millis stepTime;
        int minOffset;
        int maxOffset;
    };

    static constexpr Quake lightQuake{75ms, 2, 4};

    Boss(LevelMap& levelMap, const LevelNode& node, Traits traits);

    /// Where it ends up once its death has played.
    virtual Vec2 deathPoint() const { return {x, y + 90 * mapScale}; }

    /// The skin of the hit points left, and the late music when that is due.
    void showWear();
    /// Plays once the state's animation for that many hit points.
    void showHit(std::string_view stateName, int hitPoints);
    /// Answers how long the quake lasts. It is the map's own, so that it always puts the map back.
    Millis shakeArena(Quake quake) const;
    /// A whole number from low to high.
    int draw(int low, int high) const;

private:
    Traits traits_;
};

} // namespace kipzo
