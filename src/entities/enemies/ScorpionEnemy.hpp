#pragma once

#include "entities/enemies/HorizontalEnemy.hpp"

namespace kipzo {

/// Takes two hits, and after the first stands with its spikes out for seven seconds. Its first part names the
/// further state `onAction3`, in which it draws them in.
class ScorpionEnemy : public HorizontalEnemy {
public:
    ScorpionEnemy(LevelMap& levelMap, const LevelNode& node);

    void onAttacked(Entity& attacker) override;

private:
    Task strikeBack();
};

} // namespace kipzo
