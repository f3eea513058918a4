/*
 * Mixes, trims, loops and levels sound held as interleaved floats. Times in seconds become sample
 * counts through sampleCount, which keeps them on whole frames so that channels stay in step.
 * Loudness is measured by loudestStretch over a sliding window and turned into a single gain that
 * the peak limits.
 */
#include "bake/sound/Wave.hpp"

#include "engine/Error.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kipzo::bake {
namespace {

constexpr double peakCeiling = 0.75;
constexpr float audibleShareOfPeak = 0.008f;
constexpr double tailFadeSeconds = 0.02;
/// Ears, and small speakers even more, make little of what lies below.
constexpr double bassCornerHertz = 150;

std::size_t sampleCount(const Wave& wave, double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * Wave::rate)) * wave.channels;
}

/// The highest RMS of any `window` samples, with the bass rolled off.
double loudestStretch(const Wave& wave, std::size_t window) {
    // A one-pole low-pass moves this share of the way to each sample, about 0.021 at 44100 Hz;
    // subtracting its output takes the bass away.
    const double follow = 1 - std::exp(-2 * std::numbers::pi * bassCornerHertz / Wave::rate);
    std::vector<double> bass(wave.channels);
    // A ring of the last `window` energies, so that the sum is updated rather than added up anew
    // for each sample. The window must hold at least one sample.
    std::vector<double> energies(window);
    double sum = 0;
    double highest = 0;
    for (std::size_t at = 0; at < wave.samples.size(); ++at) {
        double& low = bass[at % wave.channels];
        low += follow * (wave.samples[at] - low);
        const double heard = wave.samples[at] - low;
        double& oldest = energies[at % window];
        sum += heard * heard - oldest;
        oldest = heard * heard;
        highest = std::max(highest, sum);
    }
    // Divides by the full window even for a shorter sound, which therefore measures quieter.
    return std::sqrt(highest / static_cast<double>(window));
}

} // namespace

float Wave::peak() const {
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

void Wave::mix(const Wave& other, double delaySeconds, double volume) {
    const std::size_t start = sampleCount(*this, delaySeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t at = 0; at < other.samples.size(); ++at)
        samples[start + at] += static_cast<float>(other.samples[at] * volume);
}

void Wave::foldIntoLoop(double seconds) {
    const std::size_t length = sampleCount(*this, seconds);
    if (length == 0)
        throw Error("the loop is empty");
    // The remainder wraps a tail longer than the loop round again: with a length of 4, sample 9 is
    // added to sample 1. A sound shorter than the loop is padded with silence below.
    for (std::size_t at = length; at < samples.size(); ++at)
        samples[at % length] += samples[at];
    samples.resize(length);
}

void Wave::trimTail() {
    const float threshold = peak() * audibleShareOfPeak;
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) <= threshold)
        --end;
    const std::size_t fade = sampleCount(*this, tailFadeSeconds);
    // Cuts to a whole frame; the fade then covers the quiet samples that follow, or added zeros
    // where the wave ends sooner.
    samples.resize(end - end % channels + fade);
    for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd)
        samples[samples.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
}

void Wave::setLoudness(double decibels, double windowSeconds) {
    const double loudness = loudestStretch(*this, sampleCount(*this, windowSeconds));
    if (!(loudness > 0))
        throw Error("the sound is silent");
    // The smaller gain wins: -18 dB is 0.126, so a loudness of 0.05 asks for 2.5, but a peak of
    // 0.5 allows just 0.75 / 0.5 = 1.5.
    const auto gain =
        static_cast<float>(std::min(std::pow(10, decibels / 20) / loudness, peakCeiling / peak()));
    for (float& sample : samples)
        sample *= gain;
}

} // namespace kipzo::bake
