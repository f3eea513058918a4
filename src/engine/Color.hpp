/*
 * Carries colours and blend modes as plain constant-friendly values. A default `Color` is opaque
 * white, so multiplying by it as a tint changes nothing; `transparent` has zero in every
 * component.
 */
#pragma once

namespace kipzo {

/// Components from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color grey(float level) { return {level, level, level, 1}; }
    static constexpr Color fromBytes(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color transparent{0, 0, 0, 0};

enum class BlendMode { Normal, Add, Multiply, Screen };

} // namespace kipzo
