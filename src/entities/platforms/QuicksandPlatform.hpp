#pragma once

#include "entities/platforms/Platform.hpp"

namespace kipzo {

/// Bounces the hero a little lower at every landing.
class QuicksandPlatform : public Platform {
public:
    QuicksandPlatform(LevelMap& levelMap, const LevelNode& node);

    void collision(const Contact& contact) override;
};

} // namespace kipzo
