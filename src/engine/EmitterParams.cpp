#include "engine/EmitterParams.hpp"

#include "engine/Error.hpp"
#include "engine/Json.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

constexpr float particleLimit = 100'000;

EmitterParams::Varied variedOf(const Json& object, const std::string& key) {
    return {object.value(key, 0.f), object.value(key + "Variance", 0.f)};
}

Vec2 vectorOf(const Json& object, const char* key) {
    const auto [x, y] = object.value(key, std::array<float, 2>{});
    return {x, y};
}

Color colorOf(const Json& object, const char* key, Color fallback) {
    const auto [r, g, b, a] = object.value(key, std::array{fallback.r, fallback.g, fallback.b, fallback.a});
    return {r, g, b, a};
}

BlendMode blendModeNamed(std::string_view name) {
    constexpr std::pair<std::string_view, BlendMode> modes[] = {{"normal", BlendMode::Normal},
                                                                {"add", BlendMode::Add},
                                                                {"multiply", BlendMode::Multiply},
                                                                {"screen", BlendMode::Screen}};
    for (const auto& [modeName, mode] : modes)
        if (modeName == name)
            return mode;
    throw Error(fmt::format("there is no blend mode \"{}\"", name));
}

float positive(const Json& object, const char* key) {
    const float number = object.at(key).get<float>();
    if (number <= 0 || number > particleLimit)
        throw Error(fmt::format("\"{}\" must be above 0 and at most {}", key, particleLimit));
    return number;
}

std::optional<EmitterParams::Orbit> orbitOf(const Json& object) {
    if (!object.contains("orbit"))
        return std::nullopt;
    const Json& orbit = object["orbit"];
    return {{variedOf(orbit, "startRadius"), variedOf(orbit, "finishRadius"),
             variedOf(orbit, "rotatePerSecond")}};
}

EmitterParams paramsOf(const Json& object) {
    return {.textureFileName = object.value("textureFileName", ""),
            .blendMode = blendModeNamed(object.value("blendMode", "normal")),
            .duration = object.at("duration").get<float>(),
            .emissionRate = positive(object, "emissionRate"),
            .maxParticles = static_cast<std::size_t>(positive(object, "maxParticles")),
            .particleLifespan = {positive(object, "particleLifespan"),
                                 object.value("particleLifespanVariance", 0.f)},
            .sourcePositionVariance = vectorOf(object, "sourcePositionVariance"),
            .angle = variedOf(object, "angle"),
            .speed = variedOf(object, "speed"),
            .gravity = vectorOf(object, "gravity"),
            .radialAcceleration = variedOf(object, "radialAcceleration"),
            .tangentialAcceleration = variedOf(object, "tangentialAcceleration"),
            .orbit = orbitOf(object),
            .startParticleSize = variedOf(object, "startParticleSize"),
            .finishParticleSize = variedOf(object, "finishParticleSize"),
            .startRotation = variedOf(object, "startRotation"),
            .spin = variedOf(object, "spin"),
            .startColor = colorOf(object, "startColor", white),
            .finishColor = colorOf(object, "finishColor", white),
            .colorVariance = colorOf(object, "colorVariance", transparent)};
}

} // namespace

EmitterParams EmitterParams::read(std::string_view text, const std::string& file) {
    try {
        return paramsOf(Json::parse(text));
    } catch (const std::exception& error) {
        throw Error(fmt::format("Cannot read the emitter {}: {}", file, error.what()));
    }
}

} // namespace kipzo
