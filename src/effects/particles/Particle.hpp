#pragma once

#include "effects/particles/ParticleType.hpp"

namespace kipzo {

class Random;

/// The unit vector of a direction: 0 is up and 90 is right.
inline Vec2 headingOf(float degrees) {
    return {std::sin(toRadians(degrees)), -std::cos(toRadians(degrees))};
}

/// The reverse of `headingOf`, from -90 to 270.
inline float directionOf(Vec2 way) {
    return toDegrees(std::atan2(way.y, way.x)) + 90;
}

/// One step of the particle engine.
struct ParticleStep {
    /// The clock, less the time spent frozen.
    Millis now;
    /// The milliseconds that multiply every rate.
    float dt;
    Random& random;
};

/// One living particle, or a free slot.
struct Particle {
    /// Null in a free slot.
    std::shared_ptr<const ParticleType> PType;
    /// In the coordinates of its group.
    Vec2 position;
    Vec2 lastPosition;
    /// Units per millisecond, before the emitter's scale.
    Vec2 speed;
    float weight = 0;
    float rotation = 0;
    /// Its own opacity and scale, and those that its emitter had at its birth.
    float alfa = 1;
    float scale = 1;
    float emitterAlpha = 1;
    float emitterScale = 1;
    Color currColor;
    Millis killTime{};
    Millis fadeOutTime{};
    Millis scaleOutTime{};
    bool isPhysicsParticle = false;
    /// Its emitter had a kill listener at its birth.
    bool hasListener = false;
    /// What it is drawn with: a picture of its type, or else an object of its own.
    const Frame* frame = nullptr;
    Ref<DisplayObject> object;

    /// The scale that gives the picture the size that its type asks for.
    Vec2 originScale{1, 1};
    Millis startTime{};
    Millis lastRandomMotion = -1000ms;
    float nextRandomDir = 0;
    float currRandomDir = 0;
    /// The `uniqueID` of the FX field that it is in, or 0.
    int currFXField = 0;
    std::shared_ptr<const std::string> emitterName;

    bool isAlive() const { return PType != nullptr; }
    float shownAlpha() const;
    Vec2 shownScale() const;
    /// Null unless the physics world moves it.
    Body* body() const { return isPhysicsParticle && object ? object->body() : nullptr; }

    /// Moves, turns, scales, fades and recolours it.
    void advance(const ParticleStep& step);
    /// Bounces it off the edges of its draw area, or lets it die beyond them.
    void keepInArea(const Transform& toContent, Millis now);
    /// Passes its state on to its own object.
    void updateObject() const;
};

} // namespace kipzo
