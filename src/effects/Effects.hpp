#pragma once

#include "effects/EmittersComponent.hpp"
#include "effects/ParticleComponents.hpp"
#include "effects/SpineObjectComponent.hpp"

namespace kipzo {

class Toolkit;

/// Owns the services that make skeletal objects and particle effects from the toolkit's atlases.
class Effects {
public:
    /// Reads the emitter files.
    explicit Effects(Toolkit& toolkit);

    SpineObjectComponent spines;
    ParticleComponents particles;
    EmittersComponent emitters;
};

} // namespace kipzo
