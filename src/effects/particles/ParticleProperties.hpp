#pragma once

#include "engine/Audio.hpp"
#include "engine/Group.hpp"
#include "engine/Sprite.hpp"

namespace kipzo {

/// Where particles are born around the emission point. A line lies across the emitter's direction.
enum class EmissionShape { Point, Line, Ring, Disc };

enum class RandomMotion { Off, Jump, Glide };

/// Channels count from 1; a channel of 0 or less asks for any idle one.
inline PlayOptions onChannelFrom1(PlayOptions options) {
    if (options.channel <= 0)
        options.channel.reset();
    return options;
}

/// What a kind of particle looks like and does. Speeds and changes are per second. A variation adds a random
/// share of itself at birth. Directions are clockwise degrees from straight up. A property left out here,
/// where it can be, cannot be set on the type afterwards: flags that are left out are off.
struct ParticleProperties {
    /// Each particle takes one of them: image files, or with `inTexture` frames of the loaded atlases.
    std::vector<std::string> imagePath;
    std::optional<bool> inTexture;
    /// Unless both are given, the picture's own size.
    std::optional<float> imageWidth;
    std::optional<float> imageHeight;
    float xReference = 0.5f;
    float yReference = 0.5f;

    float velocityStart = 0;
    float velocityVariation = 0;
    /// As a multiple of the speed itself.
    float velocityChange = 0;
    /// 1 falls at 980 units per second squared.
    float weight = 0;
    /// Centred on the base direction.
    float directionVariation = 0;

    float rotationStart = 0;
    float rotationVariation = 0;
    float rotationChange = 0;
    bool useEmitterRotation = true;
    /// Points along its motion instead of spinning.
    bool autoOrientation = false;
    /// Faces and heads towards the emission point, or away from it, instead of in the emitter's direction.
    std::optional<bool> faceEmitter;

    /// The "in" speed holds until the delay, then the "out" speed, if there is one. Fading or shrinking to
    /// nothing ends the particle; with a loop, falling below the start value begins anew instead.
    float alphaStart = 1;
    float alphaVariation = 0;
    float alphaMax = 1;
    float fadeInSpeed = 0;
    float fadeOutSpeed = 0;
    Millis fadeOutDelay{};
    std::optional<bool> fadeLoop;

    float scaleStart = 1;
    float scaleVariation = 0;
    float scaleInSpeed = 0;
    float scaleOutSpeed = 0;
    Millis scaleOutDelay{};
    /// 0 is no limit.
    float scaleMax = 0;
    std::optional<bool> scaleLoop;

    Millis lifeTime = 1000ms;
    bool killOutsideScreen = true;
    /// In content coordinates; left out, it becomes the visible screen.
    std::optional<Rect> drawArea;
    /// Turns back at the edges of the draw area.
    bool bounceX = false;
    bool bounceY = false;
    float bounciness = 1;

    EmissionShape emissionShape = EmissionShape::Point;
    float emissionRadius = 0;
    /// Births go round the shape in even steps: units on a line, degrees on a ring or disc.
    std::optional<float> emissionStep;
    float lastEmissionStep = 0;

    BlendMode blendMode = BlendMode::Normal;
    Color colorStart;
    /// Of red, green and blue.
    std::array<float, 3> colorChange{};
    /// New particles go behind everything in their group.
    std::optional<bool> backInsert;
    /// Receives the particles instead of the emitter's parent.
    Ref<Group> DrawParent;
    /// Only FX fields with the same id act on the particles.
    int fxID = 0;

    RandomMotion randomMotionMode = RandomMotion::Off;
    Millis randomMotionInterval{};
    float randomMotionAmount = 0;

    /// One of them is played at each birth.
    std::optional<std::vector<SoundPtr>> sounds;
    /// By default any idle channel and no loop.
    PlayOptions soundProps;

    // Any of the following makes each particle a display object of its own, which costs far more.

    /// A still of one of the numbers `frames`, which count from 1, or with `AnimationInfo` an animation.
    std::shared_ptr<const std::vector<Frame>> ImageSheet;
    std::optional<std::vector<int>> frames;
    Sequences AnimationInfo;

    std::optional<std::string> text;
    /// Empty is the system font.
    std::string font;
    float fontSize = 12;

    /// Made by the provider given to `ParticleEngine::UseSpriteAPI`.
    Sequences SpriteSet;
    std::string animSequence;

    /// The physics world, which must be running, moves the particles; a sensor has no mass, so it feels no
    /// force. Without elements the body is the picture's box. `PhysicsProperties` sets up each new particle.
    std::optional<BodyParams> PhysicsMaterial;
    std::function<void(DisplayObject&)> PhysicsProperties;

    std::function<bool(DisplayObject&, const TapEvent&)> TapListener;
    std::function<bool(DisplayObject&, const TouchEvent&)> TouchListener;
};

} // namespace kipzo
