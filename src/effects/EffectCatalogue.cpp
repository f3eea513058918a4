/*
 * Builds the table of particle effects once and looks entries up by kind. Local helper lambdas
 * hold the settings that several effects share, and their parameters are the values in which those
 * effects differ. Each table entry joins a kind, a name and a list of stages, and a stage gives
 * rate, duration, delay and particle properties in that order. ParticleComponents turns a stage
 * into a particle type and attaches it to an emitter with these timings. The table is constant
 * after it is built, so references into it stay valid while the program runs.
 */
#include "effects/EffectCatalogue.hpp"

namespace kipzo {

namespace {

// The three using enum lines let the table write kinds, blend modes and shapes without a prefix.
// Inside this function Screen therefore means the blend mode, not the engine's class, and two of
// these enums can't share an enumerator name. Fields are set by designated initializers: one that
// is left out takes its default from ParticleProperties, and those that are written must keep the
// order of declaration there, or the code does not compile.
std::vector<EffectDefinition> makeCatalogue() {
    using enum EffectKind;
    using enum BlendMode;
    using enum EmissionShape;
    using Images = std::vector<std::string>;

    // Shared by the billow helper and the bulletExplode entry, so a change to this list shows in
    // the pumpkin effects too.
    const Images billows{"particle_smokefx1.png", "particle_smokefx2.png", "particle_smokefx3.png"};
    // Shared by the sandSpray helper and the scorpionSmoke entry, which sets its own motion and
    // colour for the same pictures.
    const Images sandDust{"particle_scorpion_smoke6.png", "particle_scorpion_smoke3.png",
                          "particle_scorpion_snow1.png"};

    // clang-format off
    const auto billow = [&](float speed, float scale, BlendMode blend, Color color, std::array<float, 3> change) {
        // Particles leave in any direction and start to fade after 250 ms. At 1.8 per second a
        // full fade takes about 556 ms, so a fully opaque one is gone roughly 806 ms after birth.
        // Speed, scale, blending and colour differ between callers: the pumpkin explosion uses a
        // fast additive billow at 750 and a slow normal one at 300.
        return ParticleProperties{.imagePath = billows,
            .velocityStart = speed, .velocityChange = -4.5f, .directionVariation = 360,
            .rotationVariation = 360, .rotationChange = 70, .fadeOutSpeed = -1.8f, .fadeOutDelay = 250ms,
            .scaleStart = scale, .scaleVariation = 0.4f, .scaleInSpeed = 0.7f,
            .blendMode = blend, .colorStart = color, .colorChange = change};
    };
    const auto blastRays = [](const char* image, float width, BlendMode blend, Color color, EmissionShape shape) {
        // The height is fixed at 384, so the width argument sets how slender a ray is: 32 gives 12
        // to 1 and 24 gives 16 to 1. No rotation is given here, because autoOrientation is on. The
        // fade starts at 150 ms and takes a third of a second from full opacity.
        return ParticleProperties{.imagePath = {image}, .imageWidth = width, .imageHeight = 384,
            .velocityStart = 500, .velocityChange = -2.5f, .directionVariation = 360, .autoOrientation = true,
            .fadeOutSpeed = -3, .fadeOutDelay = 150ms, .scaleStart = 0.3f, .scaleVariation = 0.3f,
            .emissionShape = shape, .blendMode = blend, .colorStart = color};
    };
    const auto shockRing = [](float growth, Millis life, Color color) {
        // No velocity is given; the ring spreads by growing. With a growth of 4 and a life of 400
        // ms the scale goes from 0.2 to 0.2 + 4 * 0.4 = 1.8, and with a growth of 6 to 2.6. The
        // fade starts at 100 ms and needs about 303 ms, so it fits that life closely. A longer
        // life adds little that can be seen.
        return ParticleProperties{.imagePath = {"particle_explosionringfx.png"}, .imageWidth = 256, .imageHeight = 256,
            .fadeOutSpeed = -3.3f, .fadeOutDelay = 100ms, .scaleStart = 0.2f, .scaleInSpeed = growth,
            .lifeTime = life, .colorStart = color};
    };
    const auto halo = [](float size, Millis life) {
        // Ties the fade to the life, so that the glow peaks halfway at the same strength however
        // long it lasts. For 3000 ms the speed is 2 / 3, the fade-in is 0.4 per second, and 1.5 s
        // of it reaches 0.6; the fade-out then takes the same 1.5 s back to zero. For 1400 ms the
        // fade-in is about 0.857 per second over 0.7 s, which is 0.6 again. The life must not be
        // zero, since it is the divisor.
        const float fadeSpeed = 2 / toSeconds(life);
        return ParticleProperties{.imagePath = {"particle_flare.png"}, .imageWidth = size, .imageHeight = size,
            .rotationVariation = 360, .rotationChange = 30,
            .alphaStart = 0, .fadeInSpeed = 0.6f * fadeSpeed, .fadeOutSpeed = -0.6f * fadeSpeed, .fadeOutDelay = life / 2,
            .scaleStart = 0.7f, .scaleVariation = 0.4f, .scaleInSpeed = 0.3f, .lifeTime = life,
            .blendMode = Add, .colorStart = {0.6f, 0.6f, 0.4f}};
    };
    const auto whirl = [](const char* image, float spin, float scale, float anchor) {
        // The life is long and the shrinking slow: at 0.15 per second the scale loses at most 0.75
        // in 5 s, so a start of 1.5 ends near 0.75 before variation. The tornado stacks three of
        // these with different spins, so its layers turn against each other. At 15 particles per
        // second and a life of 5 s, about 75 of a layer are alive at once.
        return ParticleProperties{.imagePath = {image}, .imageWidth = 64, .imageHeight = 64, .yReference = anchor,
            .velocityStart = -150, .rotationVariation = 360, .rotationChange = spin,
            .scaleStart = scale, .scaleVariation = -0.3f, .scaleOutSpeed = -0.15f, .lifeTime = 5000ms, .backInsert = true};
    };
    // Speed and its variation may be negative, as the dillo effects show. The two are passed on
    // separately, so changing the sign of one does not change the other.
    const auto sandSpray = [&](float speed, float more, float weight, float spread, Millis life, float radius) {
        // The fade is placed at the end of the life: at 2.2 per second it takes about 455 ms, so
        // it starts 450 ms before the end, at 550 ms for a life of 1000 ms and at 350 ms for 800
        // ms. A life below 450 ms would make the delay negative. The radius also picks the shape:
        // 100 emits along a line, 0 from a point.
        return ParticleProperties{.imagePath = sandDust, .imageWidth = 64, .imageHeight = 64,
            .velocityStart = speed, .velocityVariation = more, .weight = weight, .directionVariation = spread,
            .rotationVariation = 360, .rotationChange = 90, .fadeOutSpeed = -2.2f, .fadeOutDelay = life - 450ms,
            .scaleStart = 0.35f, .scaleVariation = 0.45f, .scaleInSpeed = 0.45f, .lifeTime = life,
            .emissionShape = radius > 0 ? Line : Point, .emissionRadius = radius};
    };
    const auto landingDust = [](Images images, float size, float speed, float more, float weight, Color color) {
        // The picture list is taken by value and moved into the result, so callers can pass a
        // braced list. Opacity starts at 0.9 and falls by 2 per second after 200 ms, which ends
        // the puff at about 650 ms. The cloud, sand and rock landings share this, so a change here
        // alters them together.
        return ParticleProperties{.imagePath = std::move(images), .imageWidth = size, .imageHeight = size,
            .velocityStart = speed, .velocityVariation = more, .weight = weight, .directionVariation = 190,
            .rotationVariation = 360, .rotationChange = 60, .alphaStart = 0.9f, .fadeOutSpeed = -2, .fadeOutDelay = 200ms,
            .scaleStart = 0.4f, .scaleVariation = 0.35f, .scaleInSpeed = 0.5f, .colorStart = color};
    };
    // Returns a whole stage list, which is why the two rock entries use the call without braces
    // around it. The colour tints both the chips and the dust, while scale and more apply to the
    // chips alone. Each stage emits 40 per second for 150 ms, about 6 particles, so a landing
    // throws roughly 12.
    const auto rockChips = [&](Color color, float scale, float more) {
        return std::vector<EffectStage>{
            {40, 150ms, 0ms, {.imagePath = {"particle_plf_dirt1.png"},
                .velocityStart = 80, .velocityVariation = 80, .weight = 0.2f, .directionVariation = 130,
                .rotationVariation = 360, .rotationChange = 300, .fadeOutSpeed = -3, .fadeOutDelay = 550ms,
                .scaleStart = scale, .scaleVariation = more, .colorStart = color}},
            {40, 150ms, 0ms, landingDust({"particle_scorpion_snow1.png", "particle_plf_cloud.png"}, 48, 80, 20, 0.1f, color)}};
    };
    const auto flash = [](const char* image, float scale, float growth, Millis life, bool killOutsideScreen) {
        // The fade-out starts after a third of the life and is fast enough to take away a full 1
        // in the remaining two thirds. For 600 ms that is 2.5 per second from 200 ms on: 0.4 s *
        // 2.5 = 1. For 3000 ms it is 0.5 per second from 1000 ms on. The fade-in needs 0.16 s from
        // 0.2 to 1, so a life under about 480 ms would begin to fade out before reaching full
        // strength. A zero life would divide by zero.
        return ParticleProperties{.imagePath = {image}, .imageWidth = 120, .imageHeight = 120, .rotationChange = 45,
            .alphaStart = 0.2f, .fadeInSpeed = 5, .fadeOutSpeed = -1.5f / toSeconds(life), .fadeOutDelay = life / 3,
            .scaleStart = scale, .scaleInSpeed = growth, .lifeTime = life, .killOutsideScreen = killOutsideScreen,
            .blendMode = Add};
    };

    // Names must be unique, because emitters and particle types are found by them. A stage's place
    // in its list goes into its type name, while its delay decides when it starts: pumpkinExplode
    // lists delays of 300, 200, 50, 100 and 150 ms, so its third stage is first. Rate times
    // duration gives the rough number of particles: 500 per second for 50 ms is 25. In giftApear
    // the burst waits 1400 ms, until the first stage's 1300 ms of emission are over. The 99999 ms
    // durations are long, not endless. The snow leaves out its radius because spansScreen has it
    // filled in later.
    return {
        {DEATH_NAME, "death", {
            {100, 150ms, 0ms, {.imagePath = {"particle_smoke.png"}, .imageWidth = 64, .imageHeight = 64,
                .velocityStart = 600, .velocityChange = -5, .directionVariation = 360, .rotationChange = 360,
                .scaleStart = 0.85f, .scaleVariation = 0.5f, .scaleOutSpeed = -1.5f, .scaleMax = 2}},
            {150, 100ms, 0ms, {.imagePath = {"particle_line_light.png"}, .imageWidth = 24, .imageHeight = 256,
                .velocityStart = 500, .velocityChange = -4, .directionVariation = 360, .autoOrientation = true,
                .fadeOutSpeed = -2, .fadeOutDelay = 150ms, .scaleStart = 0.5f, .scaleVariation = 0.3f, .scaleMax = 1.3f}}}},
        {JUMP_SPARK_NAME, "jumpSpark", {
            {200, 150ms, 0ms, {.imagePath = {"particle_plf_grass.png"}, .imageWidth = 8, .imageHeight = 32,
                .velocityStart = 100, .velocityVariation = 150, .weight = 0.25f, .directionVariation = 150,
                .rotationVariation = 360, .rotationChange = 280, .fadeOutSpeed = -3, .fadeOutDelay = 350ms,
                .scaleStart = 0.45f, .scaleVariation = 0.45f}}}},
        {ENEMY_HIT_NAME, "enemyHit", {
            {60, 150ms, 0ms, {.imagePath = {"particle_star.png"}, .imageWidth = 64, .imageHeight = 64,
                .velocityStart = 600, .velocityChange = -4.5f, .directionVariation = 360,
                .rotationVariation = 72, .rotationChange = 400,
                .scaleStart = 0.5f, .scaleVariation = 0.4f, .scaleOutSpeed = -2, .scaleOutDelay = 200ms}},
            {150, 150ms, 0ms, {.imagePath = {"particle_line_light.png"}, .imageWidth = 8, .imageHeight = 64,
                .velocityStart = 500, .velocityChange = -3, .directionVariation = 360, .autoOrientation = true,
                .fadeOutSpeed = -4, .fadeOutDelay = 150ms, .scaleStart = 0.8f, .scaleVariation = 0.6f}}}},
        {ROLLING_SKILL_NAME, "rollingSkill", {
            {250, 50000ms, 0ms, {.imagePath = {"particle_money.png"}, .imageWidth = 12, .imageHeight = 12,
                .velocityStart = 80, .velocityVariation = 250, .weight = 0.25f, .directionVariation = 50,
                .rotationChange = 360, .scaleStart = 1, .scaleVariation = 1.2f, .scaleOutSpeed = -3, .scaleOutDelay = 250ms}}}},
        {GET_MONEY_NAME, "getMoney", {
            {100, 100ms, 0ms, {.imagePath = {"particle_money.png"}, .imageWidth = 16, .imageHeight = 16,
                .velocityStart = 60, .velocityChange = -1, .directionVariation = 360, .rotationChange = 200,
                .scaleStart = 0.5f, .scaleVariation = 0.5f, .scaleOutSpeed = -2, .scaleOutDelay = 300ms}}}},
        {PUMPKIN_EXPLODE_NAME, "pumpkinExplode", {
            {500, 50ms, 300ms, billow(750, 0.5f, Add, {0.86f, 0.45f, 0.1f}, {0.2f, 0.2f, 0.2f})},
            {150, 100ms, 200ms, blastRays("particle_line_light.png", 32, Normal, {0.95f, 0.9f, 0.65f}, Point)},
            {400, 100ms, 50ms, billow(300, 0.5f, Normal, {0.9f, 0.6f, 0.1f}, {0.2f, 0.2f, 0.1f})},
            {12, 100ms, 100ms, shockRing(4, 1000ms, white)},
            {150, 100ms, 150ms, blastRays("particle_light_line_2.png", 24, Add, white, Line)}}},
        {PUMPKIN_BOSS_SLAM_NAME, "pumpkinBossSlam", {
            {150, 50ms, 50ms, billow(750, 0.6f, Normal, {0.95f, 0.8f, 0.5f}, {0.2f, 0.2f, 0.2f})},
            {200, 50ms, 0ms, blastRays("particle_light_line_2.png", 32, Add, white, Line)},
            {300, 50ms, 100ms, billow(300, 0.5f, Normal, {0.9f, 0.85f, 0.7f}, {0.2f, 0.2f, 0.2f})},
            {20, 50ms, 100ms, shockRing(4, 400ms, {1, 0.9f, 0.95f})},
            {20, 50ms, 50ms, shockRing(6, 400ms, {1, 0.9f, 0.95f})}}},
        {BULLET_EXPLODE_NAME, "bulletExplode", {
            {100, 100ms, 50ms, {.imagePath = billows,
                .velocityStart = 100, .velocityChange = -3, .directionVariation = 360,
                .rotationVariation = 360, .rotationChange = 120,
                .scaleStart = 0.2f, .scaleVariation = 0.15f, .scaleInSpeed = 0.5f, .scaleOutSpeed = -0.9f, .scaleOutDelay = 150ms}}}},
        {PORTAL_ACTION_NAME, "portalAction", {
            {5, 1000ms, 0ms, halo(128, 3000ms)}}},
        {TORNADO_NAME, "tornado", {
            {15, 10000ms, 0ms, whirl("particle_sand.png", -1500, 1.3f, 0.6f)},
            {15, 10000ms, 0ms, whirl("particle_sand_2.png", -1100, 1.5f, 0.7f)},
            {5, 10000ms, 0ms, whirl("particle_rocks.png", -700, 1.2f, 0.1f)}}},
        {SCORPION_FIRE_NAME, "scorpionFire", {
            {35, 99999ms, 0ms, {.imagePath = {"particle_scorpion_fireball_medium.png"}, .imageWidth = 128, .imageHeight = 128,
                .velocityStart = 10, .velocityVariation = 25, .directionVariation = 90,
                .rotationVariation = 360, .rotationChange = 120, .useEmitterRotation = false, .fadeOutSpeed = -1.2f,
                .scaleStart = 0.55f, .scaleVariation = 0.15f, .scaleOutSpeed = -0.75f, .lifeTime = 800ms,
                .blendMode = Add, .colorChange = {-0.09f, -0.19f, -0.29f}}},
            {7, 99999ms, 0ms, {.imagePath = {"particle_scorpion_smoke.png"}, .imageWidth = 64, .imageHeight = 64,
                .velocityStart = 50, .velocityVariation = 25, .directionVariation = 40,
                .rotationVariation = 360, .rotationChange = 50, .useEmitterRotation = false,
                .alphaStart = 0, .fadeInSpeed = 1.6f, .fadeOutSpeed = -1.4f, .fadeOutDelay = 450ms,
                .scaleStart = 0.5f, .scaleInSpeed = 0.5f, .blendMode = Multiply, .colorChange = {-0.47f, -0.47f, -0.47f}}},
            {20, 99999ms, 0ms, {.imagePath = {"particle_scorpion_flame_sparks.png"}, .imageWidth = 128, .imageHeight = 128,
                .rotationVariation = 360, .rotationChange = 40, .useEmitterRotation = false, .fadeOutSpeed = -1.6f,
                .scaleStart = 0.35f, .scaleInSpeed = 0.8f, .blendMode = Add, .colorChange = {-0.47f, -0.47f, -0.47f}}}}},
        {SCORPION_MOVE_NAME, "scorpionMove", {
            {75, 200ms, 0ms, sandSpray(60, 200, 0.25f, 70, 1000ms, 100)}}},
        {SCORPION_SPAWN_NAME, "scorpionSpawn", {
            {50, 1000ms, 0ms, sandSpray(100, 150, 0.25f, 80, 800ms, 50)}}},
        {SCORPION_SMOKE_NAME, "scorpionSmoke", {
            {50, 2000ms, 0ms, {.imagePath = sandDust, .imageWidth = 64, .imageHeight = 64,
                .velocityStart = 120, .velocityVariation = 50, .directionVariation = 60,
                .rotationVariation = 100, .rotationChange = 60, .alphaStart = 0.6f, .fadeOutSpeed = -0.6f,
                .scaleStart = 0.2f, .scaleVariation = 0.7f, .scaleInSpeed = 0.5f, .scaleMax = 1.2f,
                .emissionShape = Line, .emissionRadius = 100, .blendMode = Multiply, .colorStart = Color::grey(0.1f)}}}},
        {DILLO_UP_NAME, "dilloUp", {
            {25, 2000ms, 0ms, sandSpray(-200, -100, 0.25f, 50, 800ms, 0)}}},
        {DILLO_ROLL_NAME, "dilloRoll", {
            {25, 1000ms, 0ms, sandSpray(200, -100, 0.3f, 50, 800ms, 0)}}},
        {JUMP_CLOUD_NAME, "jumpCloud", {
            {40, 150ms, 0ms, landingDust({"particle_plf_cloud.png"}, 64, 50, 80, 0.1f, white)}}},
        {JUMP_SAND_NAME, "jumpSand", {
            {100, 150ms, 0ms, landingDust({"particle_plf_sand.png", "particle_scorpion_smoke6.png",
                                           "particle_scorpion_snow1.png"}, 64, 100, 80, 0.2f, white)}}},
        {JUMP_BROWN_ROCK_NAME, "jumpBrownRock", rockChips({0.8f, 0.6f, 0.5f}, 0.5f, 0.2f)},
        {JUMP_SILVER_ROCK_NAME, "jumpSilverRock", rockChips({0.55f, 0.51f, 0.49f}, 0.3f, 0.4f)},
        {ITEM_EFFECT_NAME, "itemEffect", {
            {5, 1000ms, 0ms, halo(64, 1400ms)}}},
        {WATER_COLLISION_NAME, "waterCollision", {
            {500, 200ms, 0ms, {.imagePath = {"particle_water3.png", "particle_waterdrops.png", "particle_waterdrops2.png"},
                .velocityStart = 135, .velocityVariation = 120, .weight = 0.2f, .directionVariation = 160,
                .rotationVariation = 20, .rotationChange = 80, .alphaStart = 0.8f, .fadeOutSpeed = -0.8f,
                .scaleStart = 0.6f, .scaleVariation = 1.5f, .emissionShape = Line, .emissionRadius = 30,
                .blendMode = Screen, .colorStart = {0.25f, 0.5f, 0.3f}}}}},
        {FEVER_EXPLODE_NAME, "feverExplode", {
            {3, 500ms, 500ms, flash("feverlight2.png", 1, 7, 600ms, true)},
            {3, 500ms, 600ms, flash("feverlight3.png", 0.5f, 8, 1000ms, false)},
            {3, 500ms, 0ms, flash("feverlight2.png", 1.5f, 3, 1200ms, false)},
            {300, 100ms, 600ms, {.imagePath = {"feverlight1.png"}, .imageWidth = 12, .imageHeight = 252,
                .velocityStart = 800, .velocityChange = -2, .directionVariation = 360, .autoOrientation = true,
                .alphaStart = 0.1f, .fadeInSpeed = 2, .fadeOutSpeed = -2, .fadeOutDelay = 500ms,
                .scaleStart = 0.6f, .scaleVariation = -0.2f, .scaleOutSpeed = -0.1f, .scaleOutDelay = 200ms, .blendMode = Add}}}},
        {FEVER_LIGHT_NAME, "feverLight", {
            {20, 10000ms, 0ms, {.imagePath = {"feverlight1.png"}, .imageWidth = 6, .imageHeight = 350,
                .velocityStart = 500, .velocityVariation = 100, .velocityChange = 0.8f, .autoOrientation = true,
                .alphaStart = 0, .alphaMax = 0.9f, .fadeInSpeed = 4, .scaleStart = 0.6f, .scaleVariation = 0.8f, .lifeTime = 5000ms,
                .emissionShape = Line, .emissionRadius = 500, .blendMode = Add, .colorStart = {0.96f, 0.98f, 0.65f}}}}},
        {GIFT_APPEAR, "giftApear", {
            {65, 1300ms, 0ms, {.imagePath = {"feverlight1.png"}, .imageWidth = 8, .imageHeight = 128,
                .velocityStart = 250, .faceEmitter = true,
                .alphaStart = 0.4f, .fadeInSpeed = 0.5f, .fadeOutSpeed = -1.9f, .fadeOutDelay = 350ms,
                .scaleStart = 0.8f, .scaleVariation = 0.5f, .scaleOutSpeed = -0.5f, .scaleOutDelay = 1ms,
                .lifeTime = 2000ms, .killOutsideScreen = false, .emissionShape = Ring, .emissionRadius = 200, .blendMode = Add}},
            {2, 750ms, 800ms, flash("feverlight2.png", 2.5f, 0.8f, 3000ms, false)},
            {400, 30ms, 1400ms, {.imagePath = {"feverlight1.png"}, .imageWidth = 4, .imageHeight = 64,
                .velocityStart = 180, .directionVariation = 360, .autoOrientation = true,
                .fadeOutSpeed = -1.2f, .fadeOutDelay = 500ms, .scaleStart = 1, .scaleVariation = 0.8f,
                .lifeTime = 2000ms, .blendMode = Add}}}},
        {SNOW_EFFECT, "snowEffect", {
            {.rate = 3, .duration = 99999ms, .delay = 0ms, .properties = {
                .imagePath = {"christmas_snow.png"}, .imageWidth = 48, .imageHeight = 48,
                .velocityStart = 50, .velocityVariation = 50, .weight = 0.02f, .directionVariation = 100,
                .rotationChange = 180, .useEmitterRotation = false, .fadeOutSpeed = -1, .fadeOutDelay = 5000ms,
                .scaleVariation = 0.5f, .lifeTime = 7000ms, .emissionShape = Line, .blendMode = Add},
             .spansScreen = true}}},
    };
    // clang-format on
}

} // namespace

const std::vector<EffectDefinition>& effectCatalogue() {
    // Built on the first call, and C++ guarantees that this happens once even if threads call
    // together. Later calls cost no more than a check.
    static const auto catalogue = makeCatalogue();
    return catalogue;
}

const EffectDefinition& effectDefinition(EffectKind kind) {
    // A linear search by kind, in which the first match wins, so a second entry for the same kind
    // would never be found.
    const auto found = std::ranges::find(effectCatalogue(), kind, &EffectDefinition::kind);
    // Reached for a number cast to the enum as well as for an enumerator that has no entry in the
    // table. The message gives the number, since the kind has no name to show.
    if (found == effectCatalogue().end())
        throw Error("ParticleComponents: Unknown effect kind " + std::to_string(static_cast<int>(kind)));
    // Points into the static table, so callers may keep the reference and need no copy.
    return *found;
}

} // namespace kipzo
