#include "engine/Easing.hpp"

#include <cmath>

namespace kipzo::easing {

namespace {

float out(Easing in, float t) {
    return 1 - in(1 - t);
}

float inOut(Easing in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float linear(float t) {
    return t;
}

float inQuad(float t) {
    return t * t;
}

float outQuad(float t) {
    return out(inQuad, t);
}

float inOutQuad(float t) {
    return inOut(inQuad, t);
}

float inExpo(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float outExpo(float t) {
    return out(inExpo, t);
}

float inOutExpo(float t) {
    return inOut(inExpo, t);
}

} // namespace kipzo::easing
