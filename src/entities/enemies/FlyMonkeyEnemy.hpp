#pragma once

#include "entities/enemies/HorizontalEnemy.hpp"

namespace kipzo {

/// Throws a banana at each end of its patrol, and turns only once that has come back. Its first part names
/// the further states `attack2` (waiting) and `attack3` (catching).
class FlyMonkeyEnemy : public HorizontalEnemy {
public:
    /// From its middle to its hand, both ahead and up.
    static constexpr float reach = 20 * mapScale;

    FlyMonkeyEnemy(LevelMap& levelMap, const LevelNode& node);

    void onAttacked(Entity& attacker) override;
    /// Does nothing unless it is still waiting for this banana.
    void catchBanana(const Entity& banana);

private:
    void action() override;
    void actionDone() override;
    Task throwBanana();
    Task turnAfterCatch();

    Ref<Entity> banana_;
};

} // namespace kipzo
