/*
 * Turns catalogue entries into named emitters of one ParticleEngine. The effect's name plus the
 * suffix identifies an emitter, so a repeated call with the same pair moves and restarts the
 * existing one; effects that must run side by side need different suffixes. New emitters go into
 * one of two groups, which createNewEffect must have made.
 */
#include "effects/ParticleComponents.hpp"

#include "effects/EffectCatalogue.hpp"
#include "effects/particles/ParticleEngine.hpp"
#include "engine/Engine.hpp"

namespace kipzo {

namespace {

ParticleProperties propertiesOf(const EffectStage& stage, const Screen& screen) {
    // Works on a copy, because the catalogue is shared and constant. A visible width of 1136 gives
    // a spanning stage a radius of 568.
    ParticleProperties properties = stage.properties;
    properties.inTexture = true;
    if (stage.spansScreen)
        properties.emissionRadius = screen.actualWidth / 2;
    return properties;
}

} // namespace

ParticleComponents::ParticleComponents(Engine& engine, FrameSource frames)
    : engine_(engine), particles_(std::make_unique<ParticleEngine>(engine, std::move(frames))) {}

// Defined where ParticleEngine is complete, which unique_ptr needs to delete it.
ParticleComponents::~ParticleComponents() = default;

Group& ParticleComponents::createNewEffect() {
    currentEffect = engine_.stage.add<Group>();
    globalEffect = engine_.stage.add<Group>();
    return *currentEffect;
}

void ParticleComponents::cleanUp() {
    particles_->CleanUp();
    // Both groups are tested, so this also works before createNewEffect.
    for (const Ref<Group>& group : {currentEffect, globalEffect})
        if (group)
            group->remove();
    isPause_ = false;
}

Group& ParticleComponents::createEffect(EffectKind kind, Vec2 position, const EffectOptions& options) {
    const EffectDefinition& effect = effectDefinition(kind);
    const std::string name = effect.name + options.suffix;
    // isGlobal counts just when the emitter is made; an existing one stays in its group.
    if (!particles_->GetEmitter(name))
        createInstance(effect, name, options.isGlobal);

    ParticleEmitter& emitter = *particles_->GetEmitter(name);
    emitter.loop = options.loop;
    emitter.setPosition(position);
    emitter.rotation = options.rotation;
    // Both factors multiply: 0.5 for the component and 2 for the options give 1. Position,
    // rotation, looping and scale are set before the start.
    particles_->SetEmitterScale(name, scaleFactor_ * options.scale);
    particles_->StartAutoUpdate();
    particles_->StartEmitter(name);
    return emitter;
}

void ParticleComponents::createInstance(const EffectDefinition& effect, const std::string& name,
                                        bool isGlobal) {
    const Ref<Group>& group = isGlobal ? globalEffect : currentEffect;
    if (!group)
        throw Error("ParticleComponents: No group for the effect " + name + "; call createNewEffect first");
    group->insert(*particles_->CreateEmitter(name, {.visible = true}));

    int number = 0;
    for (const EffectStage& stage : effect.stages) {
        const std::string typeName = fmt::format("{}Properties{}", effect.name, ++number);
        // Types carry no suffix, so emitters of the same effect share them: the tornado's are
        // tornadoProperties1 to tornadoProperties3. An existing type keeps the radius worked out
        // when it was made.
        if (!particles_->GetParticleType(typeName))
            particles_->CreateParticleType(typeName, propertiesOf(stage, engine_.screen));
        particles_->AttachParticleType(name, typeName, stage.rate, stage.duration, stage.delay);
    }
}

void ParticleComponents::stopEffect(EffectKind kind, const std::string& suffix) {
    particles_->StopEmitter(effectDefinition(kind).name + suffix);
}

Group* ParticleComponents::getEmitter(EffectKind kind, const std::string& suffix) const {
    return particles_->GetEmitter(effectDefinition(kind).name + suffix);
}

void ParticleComponents::pause() {
    // A repeated pause returns here, so one resume is enough to end it.
    if (std::exchange(isPause_, true))
        return;
    // A level pauses itself when the app is suspended. That pause takes over the system's freeze, or the
    // effects would run out behind the pause popup once the app is back.
    particles_->WakeUp(true);
    particles_->Freeze();
}

void ParticleComponents::resume() {
    if (std::exchange(isPause_, false))
        particles_->WakeUp();
}

} // namespace kipzo
