#pragma once

#include "entities/enemies/JumpEnemy.hpp"

namespace kipzo {

/// A jumper that shakes and blows up when it is killed. Its jump is fixed.
class JumpExplodeEnemy : public JumpEnemy {
public:
    JumpExplodeEnemy(LevelMap& levelMap, const LevelNode& node);

    Task onDeath(DeathOptions options) override;
};

} // namespace kipzo
