#pragma once

#include "engine/Group.hpp"
#include "toolkit/extras/VelocityMeter.hpp"

namespace kipzo {

/// Reports the sideways movement of touches on a rectangle around its origin. It moves nothing itself.
class MovementTracker : public Group {
public:
    struct Params {
        /// By default those of the content area.
        std::optional<float> width;
        std::optional<float> height;
        /// Shows the area and the finger in red.
        bool debug = false;
    };

    MovementTracker(Engine& engine, const Params& params);

    /// Points are in content coordinates.
    Signal<Vec2> onPress;
    Signal<Vec2> onDrag;
    /// With this step, and the distance from the press.
    Signal<float, float> onMove;
    /// With `vx`.
    Signal<Vec2, float> onRelease;

    /// In units per millisecond; `vx` is held within 5 either way.
    float vx = 0;
    float vy = 0;
    float friction = 0.95f;
    /// Lets touches through.
    bool disabled = false;

    /// When the last touch ended.
    Millis scrollTime() const { return scrollTime_; }

    /// Stops measuring.
    void stop() { tracking_.disconnect(); }
    /// Multiplies `vx` by the friction every frame, until it rests or the next press.
    void autoScroll();

private:
    bool onTouchReceive(const TouchEvent& event);
    void press(const TouchEvent& event);
    void drag(const TouchEvent& event);
    void release(const TouchEvent& event);
    void trackVelocity(const FrameEvent& frame);

    DisplayObject& receiver_;
    DisplayObject& tracker_;
    VelocityMeter meter_;
    Connection tracking_;
    Connection slowing_;
    bool isFocused_ = false;
    float xStart_ = 0;
    float currentX_ = 0;
    Millis scrollTime_{};
};

} // namespace kipzo
