#pragma once

#include "effects/EffectKind.hpp"
#include "effects/FrameSource.hpp"
#include "engine/Group.hpp"

namespace kipzo {

class ParticleEngine;
struct EffectDefinition;

struct EffectOptions {
    /// Turns the direction of emission, which is up at 0.
    float rotation = 0;
    float scale = 1;
    /// Emits until it is stopped.
    bool loop = false;
    /// Makes a separate instance of the kind, which is stopped by the same suffix.
    std::string suffix;
    /// A new instance goes into `globalEffect`, and its position is in content coordinates.
    bool isGlobal = false;
};

/// The game's named particle effects. A kind has one emitter for each suffix, which every use moves and
/// restarts.
class ParticleComponents {
public:
    ParticleComponents(Engine& engine, FrameSource frames);
    ~ParticleComponents();

    /// Holds the ordinary effects.
    Ref<Group> currentEffect;
    /// Stays on the stage, outside every camera.
    Ref<Group> globalEffect;

    /// Makes both groups on the stage, and gives `currentEffect` for the caller to insert where effects
    /// belong.
    Group& createNewEffect();
    /// Removes every effect and both groups, and ends a pause.
    void cleanUp();

    /// Starts an effect at a point of its group, and gives its emitter, which may be moved; keep it as a
    /// `Ref<Group>`. During a pause it is placed but does not start. Throws before `createNewEffect`.
    Group& createEffect(EffectKind kind, Vec2 position, const EffectOptions& options = {});
    /// The particles that are out finish their lives.
    void stopEffect(EffectKind kind, const std::string& suffix = {});
    /// Null for an instance that was never made.
    Group* getEmitter(EffectKind kind, const std::string& suffix = {}) const;

    void pause();
    void resume();
    bool isPause() const { return isPause_; }

    /// Multiplies the scale of effects that start from now on.
    void setEffectScale(float scale) { scaleFactor_ = scale; }

    ParticleEngine& particleEngine() const { return *particles_; }

private:
    void createInstance(const EffectDefinition& effect, const std::string& name, bool isGlobal);

    Engine& engine_;
    std::unique_ptr<ParticleEngine> particles_;
    float scaleFactor_ = 1;
    bool isPause_ = false;
};

} // namespace kipzo
