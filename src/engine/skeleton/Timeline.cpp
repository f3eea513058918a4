/*
 * Builds the stepped curve, which is no more than a kind, and the cubic one, which is resampled
 * here into heights at even steps of time so that reading it later is one lerp.
 */
#include "engine/skeleton/Timeline.hpp"

namespace kipzo::skeleton {

Curve Curve::stepped() {
    Curve curve;
    curve.kind_ = Kind::Stepped;
    return curve;
}

Curve Curve::bezier(Vec2 first, Vec2 second) {
    // Handles within these limits keep time running forward along the curve.
    first.x = std::clamp(first.x, 0.f, 1.f);
    second.x = std::clamp(second.x, 0.f, 1.f);
    const auto pointAt = [&](float t) {
        const float rest = 1 - t;
        return first * (3 * rest * rest * t) + second * (3 * rest * t * t) + Vec2{1, 1} * (t * t * t);
    };

    constexpr int strides = 64;
    Curve curve;
    curve.kind_ = Kind::Sampled;
    Vec2 before;
    Vec2 after;
    for (int sample = 1, stride = 0; sample < segments; ++sample) {
        const float x = static_cast<float>(sample) / segments;
        // At t = 1/64 the curve may still lie short of x = 1/24, so the strides go on until before
        // and after enclose the sample.
        while (after.x < x) {
            before = after;
            after = pointAt(static_cast<float>(++stride) / strides);
        }
        curve.samples_[sample] = std::lerp(before.y, after.y, (x - before.x) / (after.x - before.x));
    }
    curve.samples_.back() = 1;
    return curve;
}

} // namespace kipzo::skeleton
