/*
 * Holds the schedule, sound, target and shape of one emitter. `start` sets the times against which
 * the attached types and the sound are measured, and `stop` switches the types off. `pickSource`
 * tells where and in which direction a particle sets out, from the emitter's own point or from its
 * shape.
 */
#include "effects/particles/ParticleEmitter.hpp"

#include "engine/Engine.hpp"
#include "engine/Shapes.hpp"

namespace kipzo {

ParticleEmitter::ParticleEmitter(Engine& engine, const std::string& emitterName)
    : Group(engine), sharedName_(std::make_shared<const std::string>(emitterName)) {
    name = emitterName;
}

void ParticleEmitter::start(Millis now, bool oneShot) {
    active_ = true;
    oneShot_ = oneShot;
    startTime_ = now;
    // Forgets the earlier channel without stopping it, so that `playSoundWhenDue` can play again
    // after this start.
    soundChannel_.reset();
    for (AttachedType& attached : types_) {
        // Started at 1000 with a delay of 200 and a duration of 500, a type runs from 1200 to
        // 1700.
        attached.startTime = now + attached.delay;
        attached.endTime = attached.startTime + attached.duration;
        attached.particlesToEmit = 0;
        attached.active = true;
    }
}

void ParticleEmitter::stop() {
    // Without `autoStop` the sound plays to its end.
    if (sound_.autoStop && soundChannel_)
        engine().audio.stop(*std::exchange(soundChannel_, std::nullopt));
    for (AttachedType& attached : types_)
        attached.active = false;
    active_ = false;
}

// The pointer leads into `types_`, so it must not be kept across a `detach`.
AttachedType* ParticleEmitter::findAttached(std::string_view typeName) {
    const auto found = std::ranges::find_if(
        types_, [&](const AttachedType& attached) { return attached.type->name == typeName; });
    return found == types_.end() ? nullptr : &*found;
}

std::size_t ParticleEmitter::detach(std::string_view typeName) {
    return std::erase_if(types_,
                         [&](const AttachedType& attached) { return attached.type->name == typeName; });
}

void ParticleEmitter::followTarget() {
    const DisplayObject* object = target_.object.get();
    if (!object)
        return;
    const Vec2 point = object->position() + target_.offset;
    // The target's position is in its parent's coordinates, so it goes through content coordinates
    // to reach those of this emitter's parent, which must exist. A target without a parent is
    // taken to be in content coordinates already.
    setPosition(parent()->contentToLocal(object->parent() ? object->parent()->localToContent(point) : point));
    if (target_.followRotation)
        rotation = object->rotation + target_.rotationOffset;
}

void ParticleEmitter::playSoundWhenDue(Millis now) {
    // Returns while the delay is still running, and once a channel is held, so that a start does
    // not play its sound repeatedly.
    if (!sound_.sound || soundChannel_ || hasCome(now, startTime_ + sound_.delay))
        return;
    const PlayOptions options = onChannelFrom1(sound_.options);
    if (options.channel)
        engine().audio.stop(*options.channel);
    soundChannel_ = engine().audio.play(sound_.sound, options);
}

void ParticleEmitter::defineShape(std::span<const float> lengthsAndAngles, EmissionShapeOptions options) {
    constexpr Color yellow{1, 1, 0, 1};
    shape_ = add<Group>();
    shapeOptions_ = options;
    segments_.clear();
    Vec2 corner;
    // Reads pairs and ignores an odd number left at the end. Angles are absolute, not relative to
    // the previous segment: {100, 0, 50, 90} begins its second segment at (100, 0).
    for (std::size_t i = 0; i + 1 < lengthsAndAngles.size(); i += 2) {
        const float angle = lengthsAndAngles[i + 1];
        const Vec2 end = Transform::of(corner, angle, 1, 1).apply(Vec2{lengthsAndAngles[i], 0});
        segments_.push_back({corner, end, angle});
        if (options.showShape)
            shape_->add<Line>(std::vector{corner, end}, 2.f, yellow);
        corner = end;
    }
}

void ParticleEmitter::deleteShape() {
    // Without segments `pickSource` returns to the emitter's own point and rotation.
    segments_.clear();
    shape_->remove();
}

ParticleEmitter::Source ParticleEmitter::pickSource(Random& random) const {
    if (segments_.empty())
        return {position(), rotation};
    const Segment& segment = random.pick(segments_);
    // A share of 0 is the start of the segment, so with `cornersOnly` the end of the last one is
    // not picked unless another starts there.
    const float share = shapeOptions_.cornersOnly ? 0 : random.real();
    // The segment is in the emitter's own coordinates; the transform brings the point into those
    // of `position()`, as in the case without a shape.
    return {transform().apply(segment.start + (segment.end - segment.start) * share),
            rotation + (shapeOptions_.useEmitterRotation ? 0 : segment.angle)};
}

void ParticleEmitter::addArrow(Color color) {
    // The tip is up, matching a rotation of 0, and turns with the emitter as its child.
    arrow_ = add<Line>(std::vector<Vec2>{{-8, 0}, {8, 0}, {0, -24}, {-8, 0}}, 3.f, color);
}

} // namespace kipzo
