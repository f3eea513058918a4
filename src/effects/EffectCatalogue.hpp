#pragma once

#include "effects/EffectKind.hpp"
#include "effects/particles/ParticleProperties.hpp"

namespace kipzo {

/// One particle type of an effect, and when it is emitted. Its pictures are atlas frames.
struct EffectStage {
    /// Particles per second.
    double rate;
    Millis duration;
    Millis delay;
    ParticleProperties properties;
    /// Its emission radius is half the visible width.
    bool spansScreen = false;
};

struct EffectDefinition {
    EffectKind kind;
    std::string name;
    std::vector<EffectStage> stages;
};

const std::vector<EffectDefinition>& effectCatalogue();

/// Throws for a number that is no kind.
const EffectDefinition& effectDefinition(EffectKind kind);

} // namespace kipzo
