#pragma once

#include "entities/platforms/Platform.hpp"

namespace kipzo {

/// Gives way after some landings, and may come back.
///
/// Level data: `num` landings; `respawn`, with `timeRespawn` in seconds.
class PlatformWeak : public Platform {
public:
    PlatformWeak(LevelMap& levelMap, const LevelNode& node);

    void collision(const Contact& contact) override;

private:
    Task giveWay();

    int initNum_;
    int num_;
    std::optional<Millis> timeRespawn_;
};

} // namespace kipzo
