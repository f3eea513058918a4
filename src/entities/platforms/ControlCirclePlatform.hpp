#pragma once

#include "entities/platforms/PlatformSwitch.hpp"

namespace kipzo {

/// Wakes its MoveCirclePlatform platforms, once and for good.
class ControlCirclePlatform : public PlatformSwitch {
public:
    ControlCirclePlatform(LevelMap& levelMap, const LevelNode& node) : PlatformSwitch(levelMap, node) {}

protected:
    void movePlatform() override;
};

} // namespace kipzo
