/*
 * Carries out one step of the simulation. `Update()` measures the time passed, lets active
 * emitters emit what they owe, then moves each particle, applies the fields to it and ends it when
 * its time is up. Emitters come first, so new particles are already served in the step of their
 * birth. Since called code can delete objects midway, liveness is asked again after such calls,
 * and lists of emitters and fields are compacted only before the loops begin.
 */
#include "effects/particles/ParticleEngine.hpp"

#include "engine/Engine.hpp"

// Listeners run in the middle of these loops and may add or delete anything, so the loops go by index.

namespace kipzo {

namespace {

// Lowers the flag on every way out, including an exception from a listener. If it stayed raised,
// `Update()` would return at its first check from then on.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }

private:
    bool& flag_;
};

} // namespace

void ParticleEngine::Update() {
    // The second test turns away a listener that calls `Update()` from within a step.
    if (frozen_ != Frozen::No || isStepping_)
        return;
    const RaisedFlag stepping(isStepping_);
    const Millis now = engineTime();
    // Only `dt` is scaled, not `now`: at a `timeScale` of 0.5, 16 ms give a `dt` of 8, which slows
    // motion and steady emission while windows and life spans keep real time. With no last time
    // the difference is 0, and the step then uses 1.
    const auto dt = static_cast<float>((now - lastTime_.value_or(now)).count()) * timeScale;
    const ParticleStep step{now, dt == 0 ? 1 : dt, engine().random};
    lastTime_ = now;

    std::erase(emitters_, nullptr);
    std::erase(fields_, nullptr);
    pool_.refreshLayers();
    for (std::size_t i = 0, count = emitters_.size(); i < count; ++i)
        if (ParticleEmitter* emitter = emitters_[i].get(); emitter && emitter->active())
            runEmitter(*emitter, step);

    particlesRendered_ = 0;
    // The limit is read again on each pass, so it follows particles added or cleared by listeners
    // during the loop.
    for (int slot = 1; slot <= pool_.maxParticles(); ++slot) {
        if (Particle* particle = pool_.find(slot)) {
            ++particlesRendered_;
            serve(slot, *particle, step);
        }
    }
    pool_.lowerMaxParticles(1);
}

void ParticleEngine::runEmitter(ParticleEmitter& emitter, const ParticleStep& step) {
    // Following comes before emitting, so new particles are born where the target is now.
    emitter.followTarget();
    emitter.playSoundWhenDue(step.now);
    for (std::size_t i = 0; i < emitter.types_.size(); ++i)
        if (const int count = takeOwed(emitter.types_[i], emitter.oneShot_, step); count > 0)
            emit(emitter, emitter.types_[i].type, count, step.now);

    // The emitter goes on while any window is pending or open. With no types attached there is
    // none, so it ends, or starts again if it loops, in its first step.
    if (emitter.isDestroyed() || std::ranges::any_of(emitter.types_, &AttachedType::active))
        return;
    if (emitter.loop) {
        StartEmitter(emitter.name, emitter.oneShot_);
        return;
    }
    StopEmitter(emitter.name);
    if (emitter.autoDestroy)
        DeleteEmitter(emitter.name);
}

// Returns the whole particles due and carries the fraction over. At 0.05 per ms and a `dt` of 16,
// the first step owes 0.8 and gives 0, the second owes 1.6 and gives 1, and 0.6 remains. A
// one-shot instead takes 0.05 * 1000 = 50 at once and closes its window.
int ParticleEngine::takeOwed(AttachedType& attached, bool oneShot, const ParticleStep& step) {
    if (!attached.active || hasCome(step.now, attached.startTime))
        return 0;
    if (oneShot)
        attached.particlesToEmit = attached.emissionRate * 1000;
    else
        attached.particlesToEmit += step.dt * attached.emissionRate;
    // Set after the debt is added, so the step that passes the end of the window still emits its
    // share.
    attached.active = !oneShot && hasCome(step.now, attached.endTime);

    // Rates that add up to a whole particle must not fall short of it by a rounding error.
    constexpr double tolerance = 1e-5;
    // Ten additions of 0.1 come to 0.9999999999999999, which would be cut to 0 without the
    // tolerance. The count is then 1, and the tiny negative rest is made up by the next addition.
    const int count = static_cast<int>(attached.particlesToEmit + tolerance);
    attached.particlesToEmit -= count;
    return count;
}

void ParticleEngine::emit(ParticleEmitter& emitter, std::shared_ptr<ParticleType> type, int count,
                          Millis now) {
    if (emitter.isDestroyed())
        return;
    Group& group = type->DrawParent ? *type->DrawParent : *emitter.parent();
    // Sources are given in the coordinates of the emitter's parent. For another `DrawParent` they
    // are taken from there to content coordinates and back into that group; otherwise the identity
    // is enough.
    ParticlePool::Layer& layer = pool_.layerIn(group, type->backInsert.value_or(false));
    const Transform toGroup =
        type->DrawParent ? layer.toContent.inverse() * emitter.parent()->contentTransform() : Transform{};

    // `type` is moved from here, so whatever is needed from it must be read above.
    ParticleMaker::Birth birth{std::move(type), {},  emitter.alpha, emitter.emitterScale(),
                               gGravity,        now, group,         toGroup};
    // Both are asked before each particle, so the batch breaks off if the emitter or the group
    // goes away. A birth that yields no particle still uses up its count.
    for (; count > 0 && emitter.isAlive() && group.isAlive(); --count) {
        birth.source = emitter.pickSource(engine().random);
        if (auto particle = maker_.make(birth)) {
            particle->emitterName = emitter.sharedName_;
            particle->hasListener = emitter.listener_.isConnected();
            pool_.add(std::move(*particle), layer);
        }
    }
}

void ParticleEngine::serve(int slot, Particle& particle, const ParticleStep& step) {
    particle.advance(step);
    if (!fields_.empty()) {
        applyFields(particle, step);
        // A field's listener may have deleted the particle, and its slot must not be used after
        // that.
        if (!particle.isAlive())
            return;
    }
    particle.keepInArea(pool_.layerOf(slot).toContent, step.now);

    if (!particle.frame) {
        // With neither a frame nor an object there is nothing to show, so the particle's end is
        // set to this moment for the check below.
        if (particle.object)
            particle.updateObject();
        else
            particle.killTime = step.now;
    }
    if (hasCome(particle.killTime, step.now))
        kill(slot, particle);
}

void ParticleEngine::applyFields(Particle& particle, const ParticleStep& step) {
    for (std::size_t i = 0; i < fields_.size() && particle.isAlive(); ++i) {
        FXField* field = fields_[i].get();
        if (!field || !field->enabled || field->fxID != particle.PType->fxID)
            continue;
        if (const auto phase = field->track(particle)) {
            // A copy, since the listener may replace itself.
            const auto listener = field->listener_;
            listener({*phase, *field, particle, particle.position, particle.PType->name});
        }
        // Asked again because the listener may have deleted the particle or the field.
        if (particle.isAlive() && field->isAlive())
            field->actOn(particle, step);
    }
}

// The report goes out before the slot is emptied, so a listener can still reach the particle
// through `particleIndex`. `DeleteParticle()` and `ClearParticles()` do not pass through here.
void ParticleEngine::kill(int slot, const Particle& particle) {
    if (particle.hasListener)
        particleKilled.emit({.position = particle.position,
                             .rotation = particle.rotation,
                             .alpha = particle.shownAlpha(),
                             .scale = particle.shownScale().x,
                             .speed = particle.speed,
                             .typeName = particle.PType->name,
                             .particleIndex = slot,
                             .emitterName = *particle.emitterName});
    pool_.remove(slot);
}

} // namespace kipzo
