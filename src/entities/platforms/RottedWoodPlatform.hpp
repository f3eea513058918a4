#pragma once

#include "entities/platforms/Platform.hpp"

namespace kipzo {

/// A floating log. It sinks and tilts under a landing, and carries nothing until it has risen again.
class RottedWoodPlatform : public Platform {
public:
    RottedWoodPlatform(LevelMap& levelMap, const LevelNode& node);

    void collision(const Contact& contact) override;

private:
    Task sinkUnder(const Player& hero);
};

} // namespace kipzo
