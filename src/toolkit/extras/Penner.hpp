#pragma once

#include "engine/Easing.hpp"
#include "engine/Geometry.hpp"

/// Robert Penner's easing equations. Unlike the engine's, the exponential ones miss their ends by 1/1024.
namespace kipzo::penner {

/// The value at time `t` of the duration `d`, on the way from `b` to `b + c`.
using Curve = float (*)(float t, float d, float b, float c);

namespace shape {

template <int exponent>
float power(float t) {
    return static_cast<float>(std::pow(t, exponent));
}

inline float sine(float t) {
    return 1 - std::cos(t * pi / 2);
}

inline float expo(float t) {
    return std::exp2(10 * (t - 1));
}

inline float circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

} // namespace shape

template <Easing rise>
float in(float t, float d, float b, float c) {
    return b + c * rise(t / d);
}

template <Easing rise>
float out(float t, float d, float b, float c) {
    return in<rise>(d - t, d, b + c, -c);
}

template <Easing rise>
float inOut(float t, float d, float b, float c) {
    return t < d / 2 ? in<rise>(2 * t, d, b, c / 2) : out<rise>(2 * t - d, d, b + c / 2, c / 2);
}

inline constexpr Curve linear = in<shape::power<1>>;
inline constexpr Curve inQuad = in<shape::power<2>>;
inline constexpr Curve outQuad = out<shape::power<2>>;
inline constexpr Curve inOutQuad = inOut<shape::power<2>>;
inline constexpr Curve inCubic = in<shape::power<3>>;
inline constexpr Curve outCubic = out<shape::power<3>>;
inline constexpr Curve inOutCubic = inOut<shape::power<3>>;
inline constexpr Curve inQuart = in<shape::power<4>>;
inline constexpr Curve outQuart = out<shape::power<4>>;
inline constexpr Curve inOutQuart = inOut<shape::power<4>>;
inline constexpr Curve inQuint = in<shape::power<5>>;
inline constexpr Curve outQuint = out<shape::power<5>>;
inline constexpr Curve inOutQuint = inOut<shape::power<5>>;
inline constexpr Curve inSine = in<shape::sine>;
inline constexpr Curve outSine = out<shape::sine>;
inline constexpr Curve inOutSine = inOut<shape::sine>;
inline constexpr Curve inExpo = in<shape::expo>;
inline constexpr Curve outExpo = out<shape::expo>;
inline constexpr Curve inOutExpo = inOut<shape::expo>;
inline constexpr Curve inCirc = in<shape::circ>;
inline constexpr Curve outCirc = out<shape::circ>;
inline constexpr Curve inOutCirc = inOut<shape::circ>;

} // namespace kipzo::penner
