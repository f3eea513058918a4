#pragma once

#include "toolkit/extras/ListBase.hpp"
#include "toolkit/extras/VelocityMeter.hpp"

namespace kipzo {

/// A vertical list in which a flick carries on until friction or an end stops it.
class ListView : public ListBase {
public:
    struct Sounds {
        std::string pressSound;
        std::string releaseSound;
    };

    ListView(Toolkit& toolkit, ListParams params);

    /// The share of its speed that a flick keeps every 16 ms.
    float friction = 0.95f;

    /// The target is held within the range.
    void setScrollWithTime(float target, Millis time, Easing easing = easing::outQuad) {
        glideTo(target, time, easing);
    }
    void setSound(Sounds sounds) { sounds_ = std::move(sounds); }
    /// Stops all movement, as removing the list does.
    void cleanUp() { stopMoving(); }

    /// In units per millisecond.
    float vy() const { return vy_; }

private:
    void pressed(const TouchEvent& event) override;
    void dragged(const TouchEvent& event, float travel) override;
    void released(const TouchEvent& event) override;
    void stopMoving() override;

    void trackVelocity(const FrameEvent& frame);
    void extraMove(const FrameEvent& frame);

    Sounds sounds_;
    /// The finger, in the list's coordinates.
    Vec2 tracker_;
    VelocityMeter meter_;
    float vy_ = 0;
    /// Measures the finger during a drag, and carries the flick on after it.
    Connection frameStep_;
};

} // namespace kipzo
