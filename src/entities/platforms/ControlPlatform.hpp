#pragma once

#include "entities/platforms/PlatformSwitch.hpp"

namespace kipzo {

/// Sends its PlatformMove platforms out and back, and can be pressed again once they are home.
class ControlPlatform : public PlatformSwitch {
public:
    ControlPlatform(LevelMap& levelMap, const LevelNode& node) : PlatformSwitch(levelMap, node) {}

protected:
    void movePlatform() override;
};

} // namespace kipzo
