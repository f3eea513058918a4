/*
 * Turns a landing into one sink-and-rise of the log. A contact in which landedHero finds a hero
 * starts sinkUnder, which picks a Landing by the hero's fall speed, scales it by how far from the
 * middle the feet came down, and then moves the log down and back up. isDisabled spans the whole
 * motion, so collision ignores contacts until the log is at rest again.
 */
#include "entities/platforms/RottedWoodPlatform.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

struct Landing {
    /// At an end of the log, and nothing at its middle.
    float tilt;
    float extraSink;
    float sink;
    Millis sinkTime;
    Millis rest;
    Millis riseTime;
    float splashScale;
    std::string_view sound;
};

constexpr Landing ordinary{12, 14, 22, 250ms, 100ms, 450ms, 0.8f, "p18"};
constexpr Landing hard{18, 18, 40, 150ms, 500ms, 1250ms, 1.2f, "pl8"};

} // namespace

RottedWoodPlatform::RottedWoodPlatform(LevelMap& levelMap, const LevelNode& node) : Platform(levelMap, node) {
    jumpLikeEnemy = true;
}

void RottedWoodPlatform::collision(const Contact& contact) {
    if (isDisabled)
        return;
    if (const Player* hero = landedHero(contact))
        sinkUnder(*hero);
    Platform::collision(contact);
}

Task RottedWoodPlatform::sinkUnder(const Player& hero) {
    isDisabled = true;
    // A fall faster than vyMax selects the hard row: deeper, quicker down, and out of play longer.
    const Landing& landing = hero.vy > Player::vyMax ? hard : ordinary;
    // 0 at the middle, about -1 or 1 at the ends. On a log 200 wide, a hero 50 right of the middle
    // gives 0.5, so an ordinary landing tilts it by 6 and sinks it by 22 + 7 = 29.
    const float side = (hero.x - x) * 2 / std::max(contentWidth(), body()->bounds().width());
    playSound(landing.sound);
    game.effects.particles.createEffect(EffectKind::WATER_COLLISION_NAME,
                                        {(hero.x + x) / 2, y + 30 + std::abs(side) * 10},
                                        {.scale = landing.splashScale});

    // The log returns to where it was hit, which need not be initY. From here on the hero is no
    // longer read, so the coroutine does not depend on it across the waits.
    const float restY = y;
    co_await transitionTo({.y = restY + landing.sink + std::abs(side) * landing.extraSink,
                           .rotation = side * landing.tilt,
                           .time = landing.sinkTime,
                           .easing = easing::outQuad});
    co_await transitionTo({.y = restY,
                           .rotation = 0,
                           .time = landing.riseTime,
                           .delay = landing.rest,
                           .easing = easing::inQuad});
    isDisabled = false;
}

} // namespace kipzo
