/*
 * Turns a birth request into a finished particle. `make` first settles the look, which may fail,
 * then finds a place around the emission point, sets direction and speed, converts the place to
 * the receiving group's coordinates and, where asked, hands the motion to a physics body. A
 * particle ends up with either a display object of its own or a pointer to a frame cached in its
 * type. Speeds come from the type's `rates`, so they are per millisecond and as of the last
 * `prepare`.
 */
#include "effects/particles/ParticleMaker.hpp"

#include "engine/Engine.hpp"
#include "engine/Text.hpp"

namespace kipzo {

namespace {

// Follows the precedence of `makeOwnObject`: an image sheet wins over text, and text over a sprite
// set.
bool usesSpriteSet(const ParticleType& type) {
    return type.SpriteSet && !type.ImageSheet && !type.text;
}

// Puts the object into the group and takes its scale as the particle's base scale, so any scaling
// of the object must be done before this.
void adopt(Particle& particle, std::unique_ptr<DisplayObject> made, Group& group) {
    const ParticleType& type = *particle.PType;
    DisplayObject& object =
        group.insertAt(type.backInsert.value_or(false) ? 0 : group.numChildren(), std::move(made));
    particle.object = object;
    particle.originScale = {object.xScale, object.yScale};
    object.blendMode = type.blendMode;
    // A sprite from the provider keeps the anchor it came with.
    if (!usesSpriteSet(type)) {
        object.anchorX = type.xReference;
        object.anchorY = type.yReference;
    }
    if (type.TapListener)
        object.tap.connect(object, std::bind_front(type.TapListener, std::ref(object)));
    if (type.TouchListener)
        object.touch.connect(object, std::bind_front(type.TouchListener, std::ref(object)));
}

void giveBody(Particle& particle) {
    const ParticleType& type = *particle.PType;
    DisplayObject& object = *particle.object;
    particle.isPhysicsParticle = true;
    object.setPosition(particle.position);
    object.rotation = particle.rotation;

    BodyParams material = *type.PhysicsMaterial;
    material.type = BodyType::Dynamic;
    // The box is measured with absolute scales, because a mirrored object has a negative one:
    // width 20 at scale -2 gives 40.
    if (material.elements.empty())
        material.elements = {BodyElement::box(Rect::around(
            {}, {object.width() * std::abs(object.xScale), object.height() * std::abs(object.yScale)}))};
    Body& body = object.addBody(material);
    // Rates are per millisecond and the body takes speeds per second, so 0.2 becomes 200.
    body.setLinearVelocity(particle.speed * 1000);
    body.setAngularVelocity(type.rates.rotation * 1000);
    // Runs last, so that the callback finds the body in place and can override its velocities.
    if (type.PhysicsProperties)
        type.PhysicsProperties(object);
}

} // namespace

std::optional<Particle> ParticleMaker::make(const Birth& birth) const {
    ParticleType& type = *birth.type;
    Particle particle{.PType = birth.type,
                      .weight = type.rates.weight * birth.gravity,
                      .alfa = type.alphaStart + shareOf(type.alphaVariation),
                      .scale = type.scaleStart + shareOf(type.scaleVariation),
                      .emitterAlpha = birth.emitterAlpha,
                      .emitterScale = birth.emitterScale,
                      .currColor = type.colorStart,
                      .killTime = birth.now + type.lifeTime,
                      .fadeOutTime = birth.now + type.fadeOutDelay,
                      .scaleOutTime = birth.now + type.scaleOutDelay,
                      .startTime = birth.now};
    // Comes before the sound, so a birth that fails is silent.
    if (!chooseLook(particle, type, birth.group))
        return std::nullopt;
    if (type.sounds && !type.sounds->empty())
        engine_.audio.play(engine_.random.pick(*type.sounds), onChannelFrom1(type.soundProps));

    particle.position = birth.source.point +
                        pickOffset(type, type.emissionRadius * birth.emitterScale, birth.source.rotation);
    // Must run before the conversion below: with `faceEmitter` it compares the position with the
    // emission point, and both are still in the coordinates of the emitter's parent.
    launch(particle, birth.source);
    particle.lastPosition = particle.position = birth.toGroup.apply(particle.position);
    if (type.PhysicsMaterial)
        giveBody(particle);
    return particle;
}

// False means there is nothing to show, and `make` then gives no particle.
bool ParticleMaker::chooseLook(Particle& particle, ParticleType& type, Group& group) const {
    if (type.ImageSheet || type.text || type.SpriteSet) {
        auto object = makeOwnObject(type);
        if (!object)
            return false;
        adopt(particle, std::move(object), group);
        return true;
    }
    if (type.imagePath.empty())
        return false;

    const Frame& picture = pickPicture(type);
    // The wanted size becomes a scale: a width of 32 for a picture 64 wide gives 0.5.
    if (type.imageWidth && type.imageHeight)
        particle.originScale = {*type.imageWidth / picture.size.width,
                                *type.imageHeight / picture.size.height};
    // A body or a listener needs a real display object. Other pictures are only pointed to, and
    // the pool's view paints them.
    if (type.PhysicsMaterial || type.TapListener || type.TouchListener) {
        auto image = std::make_unique<Image>(engine_, picture);
        image->scale(particle.originScale.x, particle.originScale.y);
        adopt(particle, std::move(image), group);
    } else {
        particle.frame = &picture;
    }
    return true;
}

std::unique_ptr<DisplayObject> ParticleMaker::makeOwnObject(const ParticleType& type) const {
    if (type.ImageSheet && type.AnimationInfo) {
        auto sprite = std::make_unique<Sprite>(engine_, type.AnimationInfo);
        sprite->play();
        return sprite;
    }
    if (type.ImageSheet) {
        if (!type.frames || type.frames->empty())
            return nullptr;
        // Sheet numbers count from 1, so 1 picks element 0. A number outside the sheet makes `at`
        // throw.
        return std::make_unique<Image>(engine_, type.ImageSheet->at(engine_.random.pick(*type.frames) - 1));
    }
    if (type.text)
        return std::make_unique<Text>(engine_, *type.text,
                                      TextStyle{.font = type.font, .size = type.fontSize});

    if (!spriteAPI) {
        engine_.print("{:-<56}", "");
        engine_.print("!!! Particles.Update(): SPRITE API NOT SET! USE UseSpriteAPI() TO SET A REFERENCE!");
        engine_.print("{:-<56}", "");
        return nullptr;
    }
    auto sprite = spriteAPI(type.SpriteSet);
    if (!type.animSequence.empty())
        sprite->setSequence(type.animSequence);
    sprite->play();
    return sprite;
}

// Loads each name once per type. The particle keeps a pointer to the result, which stays valid
// because a map does not move its entries when others are added.
const Frame& ParticleMaker::pickPicture(ParticleType& type) const {
    const std::string& name = engine_.random.pick(type.imagePath);
    if (const auto known = type.pictures.find(name); known != type.pictures.end())
        return known->second;
    // The right side is evaluated first, so a load that throws leaves no empty entry behind.
    return type.pictures[name] = type.inTexture.value_or(false)
                                     ? frames_(name)
                                     : Frame::whole(engine_.graphics.loadTexture(name));
}

Vec2 ParticleMaker::pickOffset(ParticleType& type, float radius, float rotation) const {
    switch (type.emissionShape) {
    // The place runs from 0 to the whole length and is then centred: with radius 50, place 30 lies
    // at -20 along the line.
    case EmissionShape::Line: return headingOf(rotation + 90) * (pickPlace(type, 2 * radius) - radius);
    case EmissionShape::Ring: return headingOf(pickPlace(type, 360)) * radius;
    case EmissionShape::Disc: {
        const Vec2 heading = headingOf(pickPlace(type, 360));
        // The distance is a plain share of the radius, not corrected for area, so births lie
        // denser towards the centre.
        return heading * shareOf(radius);
    }
    case EmissionShape::Point: break;
    }
    return {};
}

// Without a step the place is random. With one, it returns the stored place and stores the
// following one, starting again at 0 once that would pass the range: step 40 in range 100 gives 0,
// 40, 80, 0. The place is kept in the type, so all emitters of that type advance the same
// sequence.
float ParticleMaker::pickPlace(ParticleType& type, float range) const {
    if (!type.emissionStep)
        return shareOf(range);
    const float next = type.lastEmissionStep + *type.emissionStep;
    return std::exchange(type.lastEmissionStep, next > range ? 0 : next);
}

void ParticleMaker::launch(Particle& particle, const ParticleEmitter::Source& source) const {
    const ParticleType& type = *particle.PType;
    float direction = source.rotation;
    if (type.faceEmitter) {
        // The direction from the point to the particle leads away; true turns it round. A particle
        // straight above the point has 0 and gets -180, which is down.
        direction = directionOf(particle.position - source.point) - (*type.faceEmitter ? 180 : 0);
        particle.rotation = direction;
    } else {
        // The random part is rounded up to whole degrees.
        particle.rotation = type.rotationStart + std::ceil(shareOf(type.rotationVariation)) +
                            (type.useEmitterRotation ? source.rotation : 0);
    }
    particle.nextRandomDir = particle.currRandomDir = particle.rotation;

    // Spreads evenly to both sides: direction 90 with variation 30 gives 75 to 105.
    const Vec2 heading =
        headingOf(direction - type.directionVariation / 2 + shareOf(type.directionVariation));
    // Each axis draws its own share of the variation, so with a variation the path can differ a
    // little from the heading.
    particle.speed = {heading.x * (type.rates.velocity + shareOf(type.rates.velocityVariation)),
                      heading.y * (type.rates.velocity + shareOf(type.rates.velocityVariation))};
}

float ParticleMaker::shareOf(float value) const {
    return value * engine_.random.real();
}

} // namespace kipzo
