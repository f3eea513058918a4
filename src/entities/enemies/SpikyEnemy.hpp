#pragma once

#include "entities/enemies/HorizontalEnemy.hpp"

namespace kipzo {

/// Always spiked. Only the slam kills it; any other hit makes it curl up and stand still.
class SpikyEnemy : public HorizontalEnemy {
public:
    SpikyEnemy(LevelMap& levelMap, const LevelNode& node);

    void onAttacked(Entity& attacker) override;

private:
    Task curlUp();
};

} // namespace kipzo
