#pragma once

#include "entities/platforms/Platform.hpp"

namespace kipzo {

/// Spikes that rise and sink in a fixed rhythm, and hurt instead of bouncing.
class SpearPlatform : public Platform {
public:
    SpearPlatform(LevelMap& levelMap, const LevelNode& node);

private:
    Task cycle();
};

} // namespace kipzo
