#pragma once

#include "entities/enemies/HorizontalEnemy.hpp"

namespace kipzo {

/// A patroller that loses its shell to its first hit: its states "stun" and "onAction2" then stand for
/// "normal" and "onAction".
///
/// Level data: `canRespawn`, `timeDie` (seconds), `soundDeath`, `soundRespawn`.
class SnailEnemy : public HorizontalEnemy {
public:
    SnailEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void onAttacked(Entity& attacker) override;

protected:
    /// The hits that it comes back with.
    int baseHp = 1;

    /// Its reaction to a hit that counts, before it is known whether that kills it.
    virtual void onHit();
    virtual Task survive() { return stagger(); }

private:
    Task die(bool isFlung);
    void respawn(float dx) override;
    void replaceState(std::string_view stateName, std::string_view replacement);

    bool canRespawn_;
    bool showStun_ = false;
};

} // namespace kipzo
