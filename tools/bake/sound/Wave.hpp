#pragma once

#include <cstddef>
#include <vector>

namespace kipzo::bake {

/// Sound in memory: interleaved samples with full scale at 1.
struct Wave {
    static constexpr int rate = 44100;

    std::size_t channels = 1;
    std::vector<float> samples;

    float peak() const;

    /// Adds `other`, which must have as many channels, and grows to hold it.
    void mix(const Wave& other, double delaySeconds, double volume);

    /// Cuts to `seconds` and adds what rang on beyond that to the start, so that the end leads into it
    /// seamlessly.
    void foldIntoLoop(double seconds);

    /// Drops the inaudible end and fades out what is left of it.
    void trimTail();

    /// Scales so that the loudest stretch of `windowSeconds` measures `decibels`, or less where a peak would
    /// leave the encoder too little room. Throws for silence.
    void setLoudness(double decibels, double windowSeconds);
};

} // namespace kipzo::bake
