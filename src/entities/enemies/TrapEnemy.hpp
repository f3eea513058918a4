#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// A spiked trap that shows a warning while the hero is near, and springs when the hero passes above or
/// below.
class TrapEnemy : public Enemy {
public:
    TrapEnemy(LevelMap& levelMap, const LevelNode& node);

protected:
    bool isSprung = false;

    /// For `update`, while it is not sprung.
    void watchHero();
    virtual Task spring() = 0;
    /// Waits, then fades in at its home, showing that state, and is armed again.
    Task rearm(std::string_view stateName);

private:
    bool isWaiting_ = false;
};

} // namespace kipzo
