#pragma once

#include "effects/particles/Particle.hpp"

namespace kipzo {

class FXField;

enum class FXMode { Attract, Repel, Kill, Steer, SetVelocity };
enum class FXPhase { Enter, Leave };

struct FXFieldParams {
    FXMode mode = FXMode::Attract;
    Vec2 position;
    float strength = 1;
    float radius = 1;
    bool visible = false;
    int fxID = 0;
};

struct FXEvent {
    FXPhase phase;
    FXField& field;
    /// Gone as soon as the listener deletes it.
    Particle& particle;
    Vec2 position;
    std::string particleType;
};

/// A circle that pulls, pushes, steers or kills the particles inside it. Its rotation is its direction. Its
/// position is compared with theirs as it is, whatever groups they are in.
class FXField : public Group {
public:
    FXField(Engine& engine, const FXFieldParams& params, int id, Color color);

    FXMode mode;
    float strength;
    float radius;
    int fxID;
    bool enabled = true;
    const int uniqueID;

private:
    friend class ParticleEngine;

    /// What the listener must hear of a particle, which is then recorded as inside or outside.
    std::optional<FXPhase> track(Particle& particle) const;
    void actOn(Particle& particle, const ParticleStep& step) const;
    void pushBody(Body& body, Vec2 toCenter, float force) const;
    Vec2 newSpeed(const Particle& particle, Vec2 toCenter, float force) const;

    std::function<void(const FXEvent&)> listener_;
};

} // namespace kipzo
