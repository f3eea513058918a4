#pragma once

#include <chrono>

namespace kipzo {

using namespace std::chrono_literals;

/// A span of time, or a moment as the span since the app started. Every chrono literal converts to it.
using Millis = std::chrono::duration<double, std::milli>;

constexpr float toSeconds(Millis time) {
    return static_cast<float>(time.count() / 1000);
}

constexpr Millis fromSeconds(double seconds) {
    return Millis{seconds * 1000};
}

inline constexpr int framesPerSecond = 60;
inline constexpr Millis frameTime{1000.0 / framesPerSecond};

/// Whether `due` has come at `now`. A wait of exactly nine frames must not take ten by a rounding error.
constexpr bool hasCome(Millis due, Millis now) {
    return due <= now + Millis{1e-4};
}

} // namespace kipzo
