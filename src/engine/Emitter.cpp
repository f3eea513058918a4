#include "engine/Emitter.hpp"

#include "engine/Blend.hpp"
#include "engine/Engine.hpp"

namespace kipzo {

namespace {

Vec2 unitAt(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

} // namespace

Emitter::Emitter(Engine& engine, EmitterParams params)
    : DisplayObject(engine), params_(std::move(params)),
      frame_(Frame::whole(engine.graphics.loadTexture(params_.textureFileName))) {
    blendMode = params_.blendMode;
    particles_.reserve(params_.maxParticles);
    everyFrame([this](const FrameEvent& frame) {
        if (!isPaused_)
            step(toSeconds(frame.elapsed));
    });
}

void Emitter::step(float seconds) {
    const float emitting =
        params_.duration < 0 ? seconds : std::clamp(params_.duration - elapsed_, 0.f, seconds);
    elapsed_ += seconds;
    for (Particle& particle : particles_)
        advance(particle, seconds);

    owed_ += emitting * params_.emissionRate;
    for (; owed_ >= 1 && particles_.size() < params_.maxParticles; --owed_) {
        // Each is as old as its place in the frame makes it, so that a stream does not come in clumps.
        advance(particles_.emplace_back(makeParticle()), (owed_ - 1) / params_.emissionRate);
    }
    owed_ -= std::floor(owed_);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
}

Emitter::Particle Emitter::makeParticle() const {
    const auto draw = [&random = engine().random](EmitterParams::Varied value) {
        return value.base + value.variance * random.real(-1, 1);
    };
    const Color& spread = params_.colorVariance;
    const Color shift{draw({0, spread.r}), draw({0, spread.g}), draw({0, spread.b}), draw({0, spread.a})};
    const auto shifted = [&](const Color& color) {
        return Color{color.r + shift.r, color.g + shift.g, color.b + shift.b, color.a + shift.a};
    };
    const EmitterParams::Orbit orbit = params_.orbit.value_or(EmitterParams::Orbit{});
    const float angle = draw(params_.angle);
    return {.lifespan = draw(params_.particleLifespan),
            .position = {draw({0, params_.sourcePositionVariance.x}),
                         draw({0, params_.sourcePositionVariance.y})},
            .velocity = unitAt(angle) * draw(params_.speed),
            .radialAcceleration = draw(params_.radialAcceleration),
            .tangentialAcceleration = draw(params_.tangentialAcceleration),
            .angle = angle,
            .turnRate = draw(orbit.rotatePerSecond),
            .startRadius = draw(orbit.startRadius),
            .finishRadius = draw(orbit.finishRadius),
            .startSize = std::max(draw(params_.startParticleSize), 0.f),
            .finishSize = std::max(draw(params_.finishParticleSize), 0.f),
            .rotation = draw(params_.startRotation),
            .spin = draw(params_.spin),
            .startColor = shifted(params_.startColor),
            .finishColor = shifted(params_.finishColor)};
}

void Emitter::advance(Particle& particle, float seconds) const {
    particle.age += seconds;
    if (particle.age >= particle.lifespan)
        return;
    particle.rotation += particle.spin * seconds;
    if (params_.orbit) {
        particle.angle += particle.turnRate * seconds;
        particle.position = unitAt(particle.angle) * std::lerp(particle.startRadius, particle.finishRadius,
                                                               particle.age / particle.lifespan);
        return;
    }
    const Vec2 outward = particle.position.normalized();
    const Vec2 acceleration = params_.gravity + outward * particle.radialAcceleration +
                              Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
}

std::optional<Rect> Emitter::localBounds() const {
    std::optional<Rect> bounds;
    for (const Particle& particle : particles_) {
        const Rect point = Rect::at(particle.position, {});
        bounds = bounds.value_or(point).united(point);
    }
    return bounds;
}

void Emitter::paint(DrawList& list, const DrawState& state) const {
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.lifespan;
        const float factor = std::lerp(particle.startSize, particle.finishSize, share) / frame_.size.width;
        DrawState own = state.tinted(blend(particle.startColor, particle.finishColor, share));
        own.transform = state.transform * Transform::of(particle.position, particle.rotation, factor, factor);
        list.addFrame(frame_, own);
    }
}

} // namespace kipzo
