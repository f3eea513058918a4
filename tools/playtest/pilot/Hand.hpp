#pragma once

#include "engine/Random.hpp"

#include <algorithm>

namespace kipzo::pilot {

/// A person never leans quite as they mean to: the lean is off by a little that drifts, easing to a new
/// amount about every half second.
class ShakingHand {
public:
    /// The most that a lean is off by, as a share of full speed.
    static constexpr float reach = 0.1f;

    explicit ShakingHand(unsigned seed) {
        random_.seed(seed);
        drift();
    }

    /// The lean that comes of the one wanted, both from -1 (full speed to the left) to 1; one call a frame.
    float lean(float wanted) {
        if (++frame_ >= span_) {
            from_ = to_;
            drift();
        }
        const float share = static_cast<float>(frame_) / static_cast<float>(span_);
        const float shake = from_ + (to_ - from_) * share * share * (3 - 2 * share);
        return std::clamp(wanted + shake, -1.f, 1.f);
    }

private:
    void drift() {
        frame_ = 0;
        span_ = random_.integer(24, 36);
        to_ = random_.real(-reach, reach);
    }

    Random random_;
    float from_ = 0;
    float to_ = 0;
    int frame_ = 0;
    int span_ = 30;
};

} // namespace kipzo::pilot
