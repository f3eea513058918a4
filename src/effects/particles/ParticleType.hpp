#pragma once

#include "effects/particles/ParticleProperties.hpp"

#include <map>

namespace kipzo {

/// A named set of properties, shared by its emitters and its particles. It lasts as long as any of them does.
struct ParticleType : ParticleProperties {
    std::string name;

    /// The per-second properties per millisecond, as of the last `prepare`.
    struct Rates {
        float velocity = 0;
        float velocityVariation = 0;
        float velocityChange = 0;
        float rotation = 0;
        float fadeIn = 0;
        float fadeOut = 0;
        float scaleIn = 0;
        float scaleOut = 0;
        float weight = 0;
        std::optional<std::array<float, 3>> color;
    } rates;

    /// The entries of `imagePath` that have been shown. Living particles point into it.
    std::map<std::string, Frame> pictures;

    void prepare();
};

} // namespace kipzo
