#pragma once

#include "entities/enemies/HorizontalEnemy.hpp"

namespace kipzo {

/// Only the slam kills it. Any other hit makes it angry for a while: spiked, and faster.
class GargoyleEnemy : public HorizontalEnemy {
public:
    GargoyleEnemy(LevelMap& levelMap, const LevelNode& node);

    void onAttacked(Entity& attacker) override;

private:
    void action() override { actionDone(); }
    void actionDone() override;
    Task rage();
    void setAngry(bool isAngry);

    float originVxMax_;
};

} // namespace kipzo
