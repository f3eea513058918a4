#pragma once

#include "engine/DisplayObject.hpp"

namespace kipzo {

/// Moves a cloud of the world map across the screen and round again, each time at a new height and speed.
class DriftingCloud {
public:
    /// Whole units, both ends included.
    struct Range {
        int low;
        int high;
    };

    struct Course {
        /// -1 for leftward, 1 for rightward.
        float direction;
        /// How far from its place in the layout the cloud starts, and at what heights it passes.
        Range startShift;
        Range heightShift;
    };

    /// The cloud must outlive this.
    DriftingCloud(DisplayObject& cloud, Course course);

    void drift(Millis elapsed);

private:
    void beginPass();

    DisplayObject& cloud_;
    Course course_;
    float baseY_;
    /// From the middle of the screen to where the cloud is just out of sight.
    float reach_;
    /// In units a millisecond.
    float speed_ = 0;
};

} // namespace kipzo
