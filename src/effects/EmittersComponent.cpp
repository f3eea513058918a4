/*
 * Loads emitter parameters by kind at construction and makes self-removing emitters from them in a
 * shared stage group. createEmitter, pause and an effective resume reach that group through one
 * checked accessor. A kind whose file was skipped has no parameters, and that is noticed when the
 * kind is used.
 */
#include "effects/EmittersComponent.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

namespace {

struct EmitterFile {
    EmitterKind kind;
    std::string_view name;
    std::string_view texture;

    std::string path() const { return fmt::format("Emitters/{}.json", name); }
};

constexpr EmitterFile emitterFiles[] = {
    {EmitterKind::ENEMY_DIE, "fx_enemy_die", "particle43"},
    {EmitterKind::ENEMY_HIT, "fx_enemy_hit", "particle21"},
    {EmitterKind::PORTAL_OPEN, "fx_portal_1", "particle18"},
    {EmitterKind::PORTAL_CLOSE, "fx_portal_2", "particle18"},
    {EmitterKind::ROLL_SKILL, "fx_roll_skill", "particle18"},
};

/// A file no longer than this counts as missing.
constexpr std::size_t blankFileSize = 3;

} // namespace

EmittersComponent::EmittersComponent(Engine& engine) : engine_(engine) {
    for (const EmitterFile& file : emitterFiles) {
        const auto text = engine.files.read(file.path());
        // A file holding just an empty object and a newline has 3 bytes and is skipped as well.
        if (!text || text->size() <= blankFileSize)
            continue;
        EmitterParams& params = params_[file.kind] = EmitterParams::read(*text, file.path());
        // The table decides the texture, whatever name the file may have given.
        params.textureFileName = fmt::format("gfx/hd/Emitters/{}.png", file.texture);
    }
}

Group& EmittersComponent::createNewEffect() {
    currentEffect = engine_.stage.add<Group>();
    return *currentEffect;
}

void EmittersComponent::cleanUp() {
    if (currentEffect)
        currentEffect->remove();
    scaleFactor_ = 1;
    isPausing_ = false;
}

Emitter& EmittersComponent::createEmitter(EmitterKind kind, Vec2 position) {
    if (!params_.contains(kind)) {
        // The table is searched again just to tell an unlisted kind from a listed one whose file
        // was skipped.
        const auto* file = std::ranges::find(emitterFiles, kind, &EmitterFile::kind);
        throw Error(file == std::end(emitterFiles)
                        ? "EmittersComponent: Unknown emitter kind"
                        : "EmittersComponent: " + file->path() + " is missing or empty");
    }
    const EmitterParams& params = params_.at(kind);
    auto& emitter = group().add<Emitter>(params);
    emitter.scale(scaleFactor_);
    emitter.setPosition(position);
    // A particle born at the very end may live longest: a duration of 0.5 s and a lifespan of 1 s
    // with a variance of 0.25 s give 1.75 s.
    emitter.after(
        fromSeconds(params.duration + params.particleLifespan.base + params.particleLifespan.variance),
        [&emitter] { emitter.remove(); });
    return emitter;
}

void EmittersComponent::pause() {
    if (isPausing_)
        return;
    // Comes before the flag is set, so a missing group throws without leaving the component marked
    // as paused.
    tellAll("Pause", &Emitter::pause);
    isPausing_ = true;
}

void EmittersComponent::resume() {
    if (std::exchange(isPausing_, false))
        tellAll("Resume", &Emitter::start);
}

Group& EmittersComponent::group() const {
    if (!currentEffect)
        throw Error("EmittersComponent: No group for the effects; call createNewEffect first");
    return *currentEffect;
}

void EmittersComponent::tellAll(std::string_view verb, void (Emitter::*operation)()) const {
    engine_.print("{} emitter {}", verb, group().numChildren());
    // Counts down, so removing the visited child would not shift those still to come. With no
    // children the body is not entered. Children that aren't emitters are passed over.
    for (std::size_t i = group().numChildren(); i-- > 0;)
        if (auto* emitter = dynamic_cast<Emitter*>(&group().child(i)))
            (emitter->*operation)();
}

} // namespace kipzo
