/*
 * Fits emitters with their extras (listener, sound, target and emission shape) and manages the
 * fields that act on particles. The methods look their object up by name, print a line if it is
 * missing, and otherwise store settings that later steps read. Settings are replaced whole, not
 * merged with the old ones. Fields are created and deleted like emitters: a deleted one leaves an
 * empty reference for `Update()` to drop.
 */
#include "effects/particles/ParticleEngine.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

// The colour is kept for emitters created later and also given to the arrows already shown.
// Emitters without an arrow get none here.
void ParticleEngine::SetEmitterColor(Color color) {
    emitterColor_ = color;
    for (const auto& emitter : emitters_)
        if (emitter && emitter->arrow_)
            emitter->arrow_->tint = color;
}

void ParticleEngine::SetEmitterListener(const std::string& name,
                                        std::function<void(const ParticleKilled&)> listener) {
    if (auto* emitter = needEmitter(name, "SetEmitterListener(): COULD NOT FIND EMITTER '{}'")) {
        // The old connection goes first, so an emitter has at most one listener, and an empty
        // function just removes it. All listeners share one signal: with listeners on emitters A
        // and B, the death of a particle from A calls both, and `emitterName` tells them apart.
        emitter->listener_.disconnect();
        if (listener)
            emitter->listener_ = particleKilled.connect(*emitter, std::move(listener));
    }
}

void ParticleEngine::SetEmitterSound(const std::string& name, EmitterSound sound) {
    auto* emitter = needEmitter(name, "SetEmitterSound(): COULD NOT FIND EMITTER '{}' OR MISSING SOUND ID.");
    if (!emitter)
        return;
    // `sound` is copied, not moved, because the trace below still asks whether it held anything.
    // Without a sound, delay, options and `autoStop` return to their defaults as well.
    emitter->sound_ = sound.sound ? sound : EmitterSound{};
    trace("SetEmitterSound(): {} EMITTER '{}'.", sound.sound ? "ATTACHED SOUND TO" : "REMOVED SOUND FROM",
          name);
}

void ParticleEngine::SetEmitterTarget(const std::string& name, EmitterTarget target) {
    if (auto* emitter = needEmitter(name, "FollowTarget(): EMITTER '{}' NOT FOUND."))
        emitter->target_ = std::move(target);
}

void ParticleEngine::DefineEmissionShape(const std::string& name, const std::vector<float>& lengthsAndAngles,
                                         EmissionShapeOptions options) {
    if (auto* emitter = needEmitter(name, "AddCustomEmissionShape(): EMITTER '{}' NOT FOUND!")) {
        // The numbers are read in pairs: {100, 0, 50, 90} means a segment of length 100 at angle
        // 0, then one of length 50 at angle 90, which is not relative to the first.
        emitter->defineShape(lengthsAndAngles, options);
        trace("AddCustomEmissionShape(): ADDED EMISSION SHAPE TO EMITTER '{}'", name);
    }
}

void ParticleEngine::DeleteEmissionShape(const std::string& name) {
    auto* emitter = needEmitter(name, "DeleteEmissionShape(): EMITTER '{}' NOT FOUND!");
    // Having no shape is no error and prints nothing, so `DeleteEmitter()` can call this for any
    // emitter.
    if (emitter && emitter->shape_) {
        emitter->deleteShape();
        trace("DeleteEmissionShape(): REMOVED EMISSION SHAPE FROM EMITTER '{}'", name);
    }
}

// An empty provider leaves the current one in place, and the message appears even when debug is
// off.
void ParticleEngine::UseSpriteAPI(SpriteAPI provider) {
    if (!provider) {
        note("UseSpriteAPI() - SPRITE API NOT FOUND!");
        return;
    }
    maker_.spriteAPI = std::move(provider);
    trace("UseSpriteAPI() - SPRITE API SET.");
}

void ParticleEngine::CreateFXField(const std::string& name, const FXFieldParams& params) {
    if (GetFXField(name)) {
        refuse("CreateFXField(): FX FIELD '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.", name);
        return;
    }
    // The number goes up only after the name check and is not reset by `CleanUp()`, so a field
    // made again under an old name still gets a new number.
    auto& field = engine().stage.add<FXField>(params, ++lastFieldID_, gFXFieldColor);
    field.name = name;
    fields_.emplace_back(field);
    trace("CreateFxField(): ADDED FX FIELD '{}'", name);
}

void ParticleEngine::EnableFXField(const std::string& name, bool flag) {
    if (FXField* field = needField(name, "EnableFXField"))
        field->enabled = flag;
}

void ParticleEngine::DeleteFXField(const std::string& name) {
    FXField* field = GetFXField(name);
    if (!field) {
        refuse("DeleteFXField(): COULD NOT DELETE FX FIELD '{}' (NOT FOUND)", name);
        return;
    }
    field->remove();
    trace("DeleteFXField(): DELETED FX FIELD '{}'", name);
}

// A field has one listener, and a new one takes its place. An empty function changes nothing;
// `RemoveFXListener()` is the way to clear it.
void ParticleEngine::AddFXListener(const std::string& name, std::function<void(const FXEvent&)> listener) {
    if (FXField* field = needField(name, "AddFXListener"); field && listener)
        field->listener_ = std::move(listener);
}

void ParticleEngine::RemoveFXListener(const std::string& name) {
    if (FXField* field = needField(name, "RemoveFXListener"))
        field->listener_ = nullptr;
}

// `operation` is the caller's name for the message, which is printed with or without debug.
FXField* ParticleEngine::needField(const std::string& name, std::string_view operation) const {
    FXField* field = GetFXField(name);
    if (!field)
        note(fmt::format("{}(): SPECIFIED FX FIELD '{}' DOES NOT EXIST.", operation, name));
    return field;
}

} // namespace kipzo
