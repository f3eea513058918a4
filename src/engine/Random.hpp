#pragma once

#include <cstdint>
#include <iterator>

namespace kipzo {

/// The game's one source of chance. The draws are our own, so a seed gives the same numbers everywhere.
class Random {
public:
    void seed(std::uint64_t value) { state_ = value; }

    /// From low to high, both included.
    int integer(int low, int high) {
        if (high <= low)
            return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    /// From 0 up to, but not including, 1.
    float real() { return static_cast<float>(next() >> 40) * 0x1p-24f; }
    float real(float low, float high) { return low + (high - low) * real(); }

    /// One of the choices, which must not be empty.
    template <class Choices>
    const auto& pick(const Choices& choices) {
        return choices[integer(0, static_cast<int>(std::size(choices)) - 1)];
    }

private:
    // SplitMix64, whose first draws differ well even between neighbouring seeds: the game reseeds from its
    // clocks.
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_ = 0;
};

} // namespace kipzo
