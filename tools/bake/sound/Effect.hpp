#pragma once

#include "bake/Source.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kipzo::bake {

/// A few ABC notes on one General MIDI instrument.
struct Phrase {
    int program = 0;
    std::string notes;
};

/// One voice of an effect. It is brought to full scale before `volume` applies.
struct Layer {
    /// What the chain works on; without it the chain starts with `synth`.
    std::optional<Phrase> phrase;
    std::vector<std::string> soxChain;
    double delaySeconds = 0;
    double volume = 1;
};

/// A sound effect with its building blocks spelt out.
struct Effect {
    std::string name;
    Line definition;
    /// Loudness in dB against the common level of effects.
    double level = 0;
    std::vector<Layer> layers;
};

} // namespace kipzo::bake
