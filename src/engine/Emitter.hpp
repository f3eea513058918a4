#pragma once

#include "engine/DisplayObject.hpp"
#include "engine/EmitterParams.hpp"

namespace kipzo {

/// The built-in particle emitter. It starts at once and runs on the per-frame event. Its particles live in
/// its own coordinates, so they move, turn and scale with it.
class Emitter : public DisplayObject {
public:
    /// Throws when the texture cannot be read.
    Emitter(Engine& engine, EmitterParams params);

    /// The particles stand still until the next `start`.
    void pause() { isPaused_ = true; }
    void start() { isPaused_ = false; }

    std::size_t particleCount() const { return particles_.size(); }

    /// Around the centres of its particles.
    std::optional<Rect> localBounds() const override;

protected:
    void paint(DrawList& list, const DrawState& state) const override;

private:
    struct Particle {
        float age = 0;
        float lifespan;
        Vec2 position;
        Vec2 velocity;
        float radialAcceleration;
        float tangentialAcceleration;
        float angle;
        float turnRate;
        float startRadius;
        float finishRadius;
        float startSize;
        float finishSize;
        float rotation;
        float spin;
        Color startColor;
        Color finishColor;
    };

    void step(float seconds);
    Particle makeParticle() const;
    void advance(Particle& particle, float seconds) const;

    EmitterParams params_;
    Frame frame_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;
    bool isPaused_ = false;
};

} // namespace kipzo
