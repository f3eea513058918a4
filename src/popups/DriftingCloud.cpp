/*
 * Moves a cloud across the screen at a steady speed and, once it is past the far side, puts it
 * back on the opposite side with a new height and speed.
 */
#include "popups/DriftingCloud.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

DriftingCloud::DriftingCloud(DisplayObject& cloud, Course course)
    : cloud_(cloud), course_(course), baseY_(cloud.y),
      reach_((cloud.engine().screen.actualWidth + cloud.width() * cloud.xScale) / 2) {
    cloud_.x += cloud_.engine().random.integer(course_.startShift.low, course_.startShift.high);
    beginPass();
}

void DriftingCloud::drift(Millis elapsed) {
    const float middle = cloud_.engine().screen.center().x;
    cloud_.x += course_.direction * speed_ * static_cast<float>(elapsed.count());
    // Multiplying by the direction lets one test serve both ways. A screen of 1000 and a cloud of
    // 200 give a reach of 600.
    if (course_.direction * (cloud_.x - middle) > reach_) {
        cloud_.x = middle - course_.direction * reach_;
        beginPass();
    }
}

void DriftingCloud::beginPass() {
    Random& random = cloud_.engine().random;
    // Counts from baseY_, so the shifts of successive passes do not add up.
    cloud_.y = baseY_ + random.integer(course_.heightShift.low, course_.heightShift.high);
    speed_ = random.integer(5, 15) * 0.001f;
}

} // namespace kipzo
