#pragma once

#include "effects/particles/ParticleType.hpp"

namespace kipzo {

class Random;

/// A type on an emitter, with the window of time in which it is emitted.
struct AttachedType {
    std::shared_ptr<ParticleType> type;
    /// Particles per millisecond.
    double emissionRate = 0;
    Millis duration{};
    Millis delay{};
    Millis startTime{};
    Millis endTime{};
    /// Owed, with the fraction.
    double particlesToEmit = 0;
    /// The window is pending or open.
    bool active = false;
};

struct EmitterSound {
    SoundPtr sound;
    /// After each start of the emitter.
    Millis delay{};
    /// Stopping the emitter stops the sound.
    bool autoStop = false;
    /// Whatever plays on a channel given here gives way to the sound.
    PlayOptions options{.channel = 1};
};

struct EmitterTarget {
    /// Once it is removed, the emitter stays where it last was.
    Ref<DisplayObject> object;
    bool followRotation = false;
    float rotationOffset = 0;
    /// In the coordinates of the object's parent.
    Vec2 offset;
};

struct EmissionShapeOptions {
    /// Particles keep the emitter's direction, instead of adding the angle of their segment.
    bool useEmitterRotation = false;
    /// Particles are born only where a segment begins.
    bool cornersOnly = false;
    bool showShape = false;
};

/// A source of particles, run by the ParticleEngine that made it. Move, turn or reparent it freely: its
/// particles go into its parent, so those that are out keep their course. Each takes the emitter's `alpha` at
/// its birth.
class ParticleEmitter : public Group {
public:
    /// Where and in which direction one particle is emitted, in the coordinates of the emitter's parent.
    struct Source {
        Vec2 point;
        float rotation;
    };

    ParticleEmitter(Engine& engine, const std::string& emitterName);

    /// Starts again when every window has ended.
    bool loop = false;
    /// Is deleted when it ends without starting again.
    bool autoDestroy = false;

    bool active() const { return active_; }
    /// Multiplies the size and speed of new particles, and the radius that they are born in.
    float emitterScale() const { return emitterScale_; }
    const std::vector<AttachedType>& PTypes() const { return types_; }

private:
    friend class ParticleEngine;

    struct Segment {
        Vec2 start;
        Vec2 end;
        float angle;
    };

    void start(Millis now, bool oneShot);
    void stop();
    AttachedType* findAttached(std::string_view typeName);
    /// How many were attached.
    std::size_t detach(std::string_view typeName);

    void followTarget();
    void playSoundWhenDue(Millis now);
    void defineShape(std::span<const float> lengthsAndAngles, EmissionShapeOptions options);
    void deleteShape();
    Source pickSource(Random& random) const;
    void addArrow(Color color);

    /// Shared with its particles, which may outlive it.
    std::shared_ptr<const std::string> sharedName_;
    std::vector<AttachedType> types_;
    float emitterScale_ = 1;
    bool active_ = false;
    bool oneShot_ = false;
    Millis startTime_{};

    Connection listener_;
    EmitterSound sound_;
    /// Empty until the sound has begun since the last start.
    std::optional<int> soundChannel_;
    EmitterTarget target_;
    std::vector<Segment> segments_;
    EmissionShapeOptions shapeOptions_;
    Ref<Group> shape_;
    Ref<DisplayObject> arrow_;
};

} // namespace kipzo
