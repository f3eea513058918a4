#pragma once

#include "entities/platforms/MovingPlatform.hpp"

namespace kipzo {

/// Slides out and back once whenever a switch starts it. Leftward it goes twice as fast.
///
/// Level data: `deltaX`, `velocity`, `timeDelay`, `factor` (above 0 goes right first); no `jumpEffect`.
class PlatformMove : public MovingPlatform {
public:
    PlatformMove(LevelMap& levelMap, const LevelNode& node);

    /// Of a rightward leg.
    Millis timeMove() const { return fromSeconds(deltaX_ / velocity_); }
    void activeMove() { startLeg(goesRightFirst_ != isComingback_); }

    void update(float dt, Millis time) override;
    std::pair<Vec2, Vec2> course() const override { return {{}, {goesRightFirst_ ? deltaX_ : -deltaX_, 0}}; }

private:
    void startLeg(bool isRightward);

    float deltaX_;
    float velocity_;
    bool goesRightFirst_;
    bool isComingback_ = false;
};

} // namespace kipzo
