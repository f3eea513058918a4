#pragma once

#include "entities/platforms/MovingPlatform.hpp"

namespace kipzo {

/// Waits at home until the hero lands on it, takes it for a ride and comes back.
///
/// Level data: `moveRange` (along x), `vxMax`, `vyMax`, `factorX`, `factorY`, `timeDelay`, `activeSfx`.
class PlatformAutoMove : public MovingPlatform {
public:
    PlatformAutoMove(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;
    std::pair<Vec2, Vec2> course() const override {
        return {{}, outward_ * (moveRange_ / std::abs(outward_.x))};
    }

private:
    void setOff(Vec2 velocity);

    float moveRange_;
    Vec2 outward_;
    std::optional<std::string> activeSfx_;
    std::optional<std::string> backUpSfx_;
    bool isWaiting_ = true;
};

} // namespace kipzo
