/*
 * Lets a circular field act on particles. `track` notes in the particle which field it is in and
 * tells when the listener must hear of it, while `actOn` changes its motion or ends its life.
 * Ordinary particles get a new speed and position directly; physics particles are moved through
 * their body.
 */
#include "effects/particles/FXField.hpp"

#include "engine/Shapes.hpp"

namespace kipzo {

namespace {

/// Nearer to the centre than this, nothing attracts.
constexpr float calmRadius = 16;
/// Turns a force into a change of speed per step.
constexpr float inertia = 1500;

std::vector<Vec2> arrowOfLength(float length) {
    // The tip is at (0, -1), which is up, and the last point repeats the first to close the
    // outline. A length of 100 puts the tip at (0, -100).
    std::vector<Vec2> points{{-0.2f, 0},    {-0.2f, -0.5f}, {-0.5f, -0.5f}, {0, -1},
                             {0.5f, -0.5f}, {0.2f, -0.5f},  {0.2f, 0},      {-0.2f, 0}};
    for (Vec2& point : points)
        point = point * length;
    return points;
}

} // namespace

FXField::FXField(Engine& engine, const FXFieldParams& params, int id, Color color)
    : Group(engine), mode(params.mode), strength(params.strength), radius(params.radius), fxID(params.fxID),
      uniqueID(id) {
    setPosition(params.position);
    isVisible = params.visible;
    auto& circle = add<Circle>(radius, Color{color.r, color.g, color.b, 0.25f});
    circle.strokeColor = color;
    circle.strokeWidth = 2;
    // Only these two modes use the field's rotation. The arrow is a child, so it turns with it.
    if (mode == FXMode::Steer || mode == FXMode::SetVelocity)
        add<Line>(arrowOfLength(radius), 3.f, color);
}

std::optional<FXPhase> FXField::track(Particle& particle) const {
    if (!listener_)
        return std::nullopt;
    // Enter is reported only for a particle that was in no field before, since 0 stands for none.
    if ((position() - particle.position).length() <= radius)
        return std::exchange(particle.currFXField, uniqueID) == 0 ? std::optional(FXPhase::Enter)
                                                                  : std::nullopt;
    if (particle.currFXField != uniqueID)
        return std::nullopt;
    particle.currFXField = 0;
    return FXPhase::Leave;
}

void FXField::actOn(Particle& particle, const ParticleStep& step) const {
    const Vec2 toCenter = position() - particle.position;
    const float distance = toCenter.length();
    if (distance > radius)
        return;
    if (mode == FXMode::Kill)
        particle.killTime = step.now;

    const bool isCalm = mode == FXMode::Attract && distance <= calmRadius;
    // Falls evenly from the centre to the edge: strength 2, radius 100 and distance 25 give 1.5,
    // and distance 100 gives 0. The test of the radius avoids a division by zero.
    const float force = isCalm || radius <= 0 ? 0 : (1 - distance / radius) * strength;
    if (!particle.isPhysicsParticle) {
        particle.speed = newSpeed(particle, toCenter, force);
        // Starts again from `lastPosition`, so the new speed replaces this step's movement instead
        // of adding to it.
        particle.position = particle.lastPosition + particle.speed * step.dt;
    } else if (Body* body = particle.body()) {
        pushBody(*body, toCenter, force);
    }
}

void FXField::pushBody(Body& body, Vec2 toCenter, float force) const {
    switch (mode) {
    // `toCenter` keeps its length, so the pull is strongest halfway out: with strength 1 and
    // radius 100 it is 25 at distance 50, but 18.75 at 25 and at 75.
    case FXMode::Attract: body.applyForce(toCenter * force); break;
    case FXMode::Repel: body.applyForce(-toCenter * force); break;
    case FXMode::Steer: body.applyForce(headingOf(rotation) * force); break;
    case FXMode::SetVelocity: body.setLinearVelocity(headingOf(rotation) * strength); break;
    case FXMode::Kill: break;
    }
}

Vec2 FXField::newSpeed(const Particle& particle, Vec2 toCenter, float force) const {
    const Vec2 speed = particle.speed;
    switch (mode) {
    case FXMode::Attract: return speed + toCenter * (force / inertia);
    case FXMode::Repel: {
        // The force plays no part here. A particle just right of the centre with speed (-0.2, 0.1)
        // and bounciness 0.5 leaves with (0.1, 0).
        const Vec2 away = -headingOf(directionOf(toCenter));
        return Vec2{away.x * std::abs(speed.x), away.y * std::abs(speed.y)} * particle.PType->bounciness;
    }
    case FXMode::Steer: return speed + (headingOf(rotation) - speed) * (force / inertia);
    // The same everywhere in the circle: strength 200 gives 0.2 units per millisecond.
    case FXMode::SetVelocity: return headingOf(rotation) * (strength / 1000);
    case FXMode::Kill: break;
    }
    return speed;
}

} // namespace kipzo
