/*
 * Advances one particle by one step and hands the result to its display object. Ordinary particles
 * are moved, turned and scaled here, whereas physics particles take position and rotation from
 * their body; both fade and change colour. Death is only marked, by setting `killTime` to the
 * present. `advance` must come before `keepInArea`, which relies on the `lastPosition` it stores,
 * and `updateObject` shows what both have left.
 */
#include "effects/particles/Particle.hpp"

#include "engine/Random.hpp"

namespace kipzo {

namespace {

/// An opacity or a scale below this is nothing.
constexpr float vanishing = 0.01f;

/// How a particle's opacity or its scale rises and falls.
struct Envelope {
    // The level at which a looping value turns round; without a loop it is not used.
    float start;
    float inRate;
    float outRate;
    // Used only to time the next fall of a loop. The first fall is timed by the particle's own
    // `outTime`.
    Millis outDelay;
    bool isLooping;

    /// False once the value has gone for good.
    bool advance(float& value, Millis& outTime, const ParticleStep& step) const {
        // An out rate of 0 means that the value never falls, however late it is.
        if (outRate == 0 || !hasCome(outTime, step.now)) {
            value += step.dt * inRate;
            return true;
        }
        value += step.dt * outRate;
        // With a start of 0.2, a value that falls to 0.19 is put back to 0.2 and rises again until
        // the delay has passed.
        if (isLooping && value < start) {
            value = start;
            outTime = step.now + outDelay;
        }
        return isLooping || value >= vanishing;
    }
};

/// True when it is time for a new direction, which is then chosen around `base`.
bool chooseDirection(Particle& particle, float base, const ParticleStep& step) {
    const ParticleType& type = *particle.PType;
    // The arguments are turned round: this holds while the clock has not yet passed the end of the
    // interval.
    if (hasCome(step.now, particle.lastRandomMotion + type.randomMotionInterval))
        return false;
    particle.lastRandomMotion = step.now;
    // A random 0.75 with an amount of 60 turns the base by 15 degrees.
    particle.nextRandomDir = base + (step.random.real() - 0.5f) * type.randomMotionAmount;
    return true;
}

void wander(Particle& particle, const ParticleStep& step) {
    constexpr float glideShare = 1.f / 8;
    if (particle.PType->randomMotionMode == RandomMotion::Glide) {
        chooseDirection(particle, particle.currRandomDir, step);
        // Covers an eighth of the remaining turn in each step, whatever its duration: from 0
        // towards 80 it reaches 10, then 18.75.
        particle.currRandomDir += (particle.nextRandomDir - particle.currRandomDir) * glideShare;
        particle.speed = headingOf(particle.currRandomDir) * particle.speed.length();
    } else if (chooseDirection(particle, particle.nextRandomDir, step)) {
        particle.speed = headingOf(particle.nextRandomDir) * particle.speed.length();
    }
}

void move(Particle& particle, const ParticleStep& step) {
    const ParticleType& type = *particle.PType;
    // Kept before moving, because orientation, bouncing and FX fields all need the previous point.
    particle.lastPosition = particle.position;
    particle.position = particle.position + particle.speed * (step.dt * particle.emitterScale);
    // A change of speed is proportional: a rate of -0.001 over 16 ms leaves 98.4 percent.
    particle.speed = particle.speed * (1 + step.dt * type.rates.velocityChange);
    if (type.randomMotionMode != RandomMotion::Off)
        wander(particle, step);
    // Added after wandering, which sets a whole new direction and would otherwise swallow this
    // step's pull.
    particle.speed.y += step.dt * particle.weight;

    if (type.autoOrientation)
        particle.rotation = directionOf(particle.lastPosition - particle.position) - 180;
    else
        particle.rotation += step.dt * type.rates.rotation;
}

void followBody(Particle& particle, const ParticleStep& step) {
    Body* body = particle.body();
    if (!body)
        return;
    // Copied back so that code reading the particle, such as `keepInArea`, sees where the physics
    // world has put it.
    particle.position = particle.object->position();
    particle.rotation = particle.object->rotation;
    if (particle.PType->randomMotionMode != RandomMotion::Off &&
        chooseDirection(particle, particle.nextRandomDir, step))
        body->setLinearVelocity(headingOf(particle.nextRandomDir) * body->linearVelocity().length());
}

void grow(Particle& particle, const ParticleStep& step) {
    const ParticleType& type = *particle.PType;
    const Envelope envelope{type.scaleStart, type.rates.scaleIn, type.rates.scaleOut, type.scaleOutDelay,
                            type.scaleLoop.value_or(false)};
    if (!envelope.advance(particle.scale, particle.scaleOutTime, step))
        particle.killTime = step.now;
    // A maximum of 0 means no limit. The capped value is stored, so a later shrink starts from the
    // cap.
    if (type.scaleMax > 0)
        particle.scale = std::min(particle.scale, type.scaleMax);
}

void fade(Particle& particle, const ParticleStep& step) {
    const ParticleType& type = *particle.PType;
    const Envelope envelope{type.alphaStart, type.rates.fadeIn, type.rates.fadeOut, type.fadeOutDelay,
                            type.fadeLoop.value_or(false)};
    if (!envelope.advance(particle.alfa, particle.fadeOutTime, step))
        particle.killTime = step.now;
    // Unlike the scale's maximum, this one applies even at 0, which makes the particle invisible.
    particle.alfa = std::min(particle.alfa, type.alphaMax);
}

// Leaves the colour's alpha alone, since opacity is kept in `alfa`.
void recolor(Color& color, const std::array<float, 3>& rates, float dt) {
    color.r = std::clamp(color.r + rates[0] * dt, 0.f, 1.f);
    color.g = std::clamp(color.g + rates[1] * dt, 0.f, 1.f);
    color.b = std::clamp(color.b + rates[2] * dt, 0.f, 1.f);
}

} // namespace

float Particle::shownAlpha() const {
    const float alpha = emitterAlpha * alfa;
    return alpha > vanishing ? alpha : 0;
}

Vec2 Particle::shownScale() const {
    return isPhysicsParticle ? originScale : originScale * (emitterScale * scale);
}

void Particle::advance(const ParticleStep& step) {
    if (isPhysicsParticle) {
        // Growth is skipped for physics particles, so their scale neither changes nor ends their
        // life.
        followBody(*this, step);
    } else {
        move(*this, step);
        grow(*this, step);
    }
    fade(*this, step);
    if (PType->rates.color)
        recolor(currColor, *PType->rates.color, step.dt);
}

void Particle::keepInArea(const Transform& toContent, Millis now) {
    const ParticleType& type = *PType;
    // The type must have a draw area; this is not checked here.
    const Rect& area = *type.drawArea;
    const Vec2 onScreen = toContent.apply(position);
    if (area.contains(onScreen))
        return;

    // Beyond a corner the sides win, so only x is handled in that step.
    const bool isBeside = onScreen.x < area.left || onScreen.x > area.right;
    if ((isBeside ? type.bounceX : type.bounceY) && !isPhysicsParticle) {
        const auto axis = isBeside ? &Vec2::x : &Vec2::y;
        speed.*axis *= -type.bounciness;
        // Going back to the last coordinate keeps the particle from staying outside and being
        // reversed again. With bounciness 0.5, a speed of 0.2 becomes -0.1.
        position.*axis = lastPosition.*axis;
    } else if (type.killOutsideScreen) {
        killTime = now;
    }
}

void Particle::updateObject() const {
    object->alpha = shownAlpha();
    object->tint = currColor;
    // The physics world owns the object's place and rotation, so writing them here would work
    // against it.
    if (isPhysicsParticle)
        return;
    object->setPosition(position);
    object->rotation = rotation;
    object->xScale = shownScale().x;
    object->yScale = shownScale().y;
}

} // namespace kipzo
