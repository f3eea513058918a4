#pragma once

#include "engine/Color.hpp"
#include "engine/Geometry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kipzo {

/// What an emitter file says; content/README.md describes the keys. Times are seconds.
struct EmitterParams {
    /// Each particle draws its own value, up to the variance to either side of the base.
    struct Varied {
        float base = 0;
        float variance = 0;
    };

    /// Particles that circle the emitter instead of flying freely.
    struct Orbit {
        Varied startRadius;
        Varied finishRadius;
        Varied rotatePerSecond;
    };

    /// Throws an Error that names the file when it is broken.
    static EmitterParams read(std::string_view text, const std::string& file);

    std::string textureFileName;
    BlendMode blendMode = BlendMode::Normal;
    /// Negative is without end.
    float duration = 0;
    float emissionRate = 0;
    std::size_t maxParticles = 0;
    Varied particleLifespan;

    Vec2 sourcePositionVariance;
    Varied angle;
    Varied speed;
    Vec2 gravity;
    Varied radialAcceleration;
    Varied tangentialAcceleration;
    std::optional<Orbit> orbit;

    Varied startParticleSize;
    Varied finishParticleSize;
    Varied startRotation;
    Varied spin;
    Color startColor;
    Color finishColor;
    Color colorVariance = transparent;
};

} // namespace kipzo
