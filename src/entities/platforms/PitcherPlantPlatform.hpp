#pragma once

#include "level/MultySprites.hpp"

namespace kipzo {

/// Asleep, a surface to bounce on, which wakes it; awake, it swallows the hero and spits it out hurt. A hero
/// in a skill kills it.
///
/// Level data: `timeSleep`, `timeAwake` and `timeDelay` in seconds; `dam`; `sleep`, to start asleep.
class PitcherPlantPlatform : public MultySprites {
public:
    PitcherPlantPlatform(LevelMap& levelMap, const LevelNode& node);

    void collision(const Contact& contact) override;

    bool isSleep() const { return isSleep_; }

private:
    void wakeUp();
    void sleep();
    void setAsleep(bool isAsleep);
    void onDeath();
    Task swallow(Player& hero);
    Task startle();

    Millis timeSleep_;
    Millis timeAwake_;
    Timer timerCircle_;
    Task swallowing_;
    bool isSleep_;
    /// While the hero is inside, the cycle does not change the plant's look.
    bool isAction_ = false;
    bool isDead_ = false;
};

} // namespace kipzo
