/*
 * Converts the per-second properties into the per-millisecond rates that births use. A property
 * changed later has no effect on them until `prepare` runs again.
 */
#include "effects/particles/ParticleType.hpp"

namespace kipzo {

void ParticleType::prepare() {
    constexpr float leastScale = 0.0001f;
    // Written back to the property, so every later birth starts from it.
    if (scaleStart <= 0)
        scaleStart = leastScale;

    rates = {.velocity = velocityStart / 1000,
             .velocityVariation = velocityVariation / 1000,
             .velocityChange = velocityChange / 1000,
             .rotation = rotationChange / 1000,
             .fadeIn = fadeInSpeed / 1000,
             .fadeOut = fadeOutSpeed / 1000,
             .scaleIn = scaleInSpeed / 1000,
             .scaleOut = scaleOutSpeed / 1000,
             .weight = weight / 1000};
    // Stays empty without a colour change, since the assignment above has reset it.
    if (colorChange != std::array<float, 3>{})
        rates.color = {colorChange[0] / 1000, colorChange[1] / 1000, colorChange[2] / 1000};
}

} // namespace kipzo
