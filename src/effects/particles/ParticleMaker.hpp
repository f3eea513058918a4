#pragma once

#include "effects/FrameSource.hpp"
#include "effects/particles/Particle.hpp"
#include "effects/particles/ParticleEmitter.hpp"

namespace kipzo {

/// Makes the animated sprite of a sprite set.
using SpriteAPI = std::function<std::unique_ptr<Sprite>(const Sequences& spriteSet)>;

/// Gives new particles their look, their place and their first speed.
class ParticleMaker {
public:
    struct Birth {
        std::shared_ptr<ParticleType> type;
        ParticleEmitter::Source source;
        float emitterAlpha;
        float emitterScale;
        float gravity;
        Millis now;
        /// The group that shows the particle, and the way there from the emitter's parent.
        Group& group;
        Transform toGroup;
    };

    ParticleMaker(Engine& engine, FrameSource frames) : engine_(engine), frames_(std::move(frames)) {}

    SpriteAPI spriteAPI;

    /// Nothing for a type without any picture, or with a sprite set while there is no provider.
    std::optional<Particle> make(const Birth& birth) const;

private:
    bool chooseLook(Particle& particle, ParticleType& type, Group& group) const;
    std::unique_ptr<DisplayObject> makeOwnObject(const ParticleType& type) const;
    const Frame& pickPicture(ParticleType& type) const;
    Vec2 pickOffset(ParticleType& type, float radius, float rotation) const;
    float pickPlace(ParticleType& type, float range) const;
    void launch(Particle& particle, const ParticleEmitter::Source& source) const;
    float shareOf(float value) const;

    Engine& engine_;
    FrameSource frames_;
};

} // namespace kipzo
