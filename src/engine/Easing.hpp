#pragma once

namespace kipzo {

/// Maps the share of a transition's time that has passed to the share of its way; 0 gives 0 and 1 gives 1.
using Easing = float (*)(float);

namespace easing {

float linear(float t);
float inQuad(float t);
float outQuad(float t);
float inOutQuad(float t);
float inExpo(float t);
float outExpo(float t);
float inOutExpo(float t);

} // namespace easing

} // namespace kipzo
