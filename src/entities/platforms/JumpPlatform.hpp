#pragma once

#include "entities/platforms/Platform.hpp"

namespace kipzo {

/// The mushroom: it throws the hero high, and to the side that it faces. The hero cannot steer until it next
/// lands.
class JumpPlatform : public Platform {
public:
    static constexpr float launchFactor = 3;
    static constexpr float brakeFactor = 4;
    static constexpr float sideSpeed = 450 * mapScale;

    JumpPlatform(LevelMap& levelMap, const LevelNode& node);

    void collision(const Contact& contact) override;

private:
    Task launch(Ref<Player> hero);
};

} // namespace kipzo
