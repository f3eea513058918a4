#pragma once

#include "entities/enemies/HorizontalEnemy.hpp"

namespace kipzo {

/// Lies hidden, jumps out at the hero, rolls to and fro with its spikes out, lies dizzy for a moment and digs
/// itself in again. It always comes back.
///
/// Level data: `timeRun`, in milliseconds.
class DilloEnemy : public HorizontalEnemy {
public:
    DilloEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    Task onDeath(DeathOptions options) override;

private:
    Task jumpOut(float dx);
    void startRunning();
    void roll(float dt);
    void stopRunning();
    void sink(float dt);
    void hideAtHome();
    float sandAngle() const { return -15 * facing(); }

    Millis timeRun_;
    bool isWaiting_ = true;
    bool isDropping_ = false;
    Ref<Group> particleSand_;
    Timer rumble_;
};

} // namespace kipzo
