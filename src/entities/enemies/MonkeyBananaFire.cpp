/*
 * Flies a banana out from a monkey and back under constant braking, on a sine wave around its
 * launch height. When it returns within reach the monkey catches it; with no monkey left it fades
 * away instead.
 */
#include "entities/enemies/MonkeyBananaFire.hpp"

#include "entities/enemies/FlyMonkeyEnemy.hpp"

namespace kipzo {

namespace {

constexpr float speed = 500 * mapScale;
constexpr float braking = 250 * mapScale;
constexpr float waveHeight = 50 * mapScale;
/// One wave in the whole flight.
constexpr float waveSpeed = -pi * braking / speed;

} // namespace

MonkeyBananaFire::MonkeyBananaFire(LevelMap& levelMap, FlyMonkeyEnemy& monkey)
    : EnemyShot(levelMap, {.picture = "banana.png",
                           .position = monkey.position() + Vec2{monkey.facing(), -1} * FlyMonkeyEnemy::reach,
                           .scale = {monkey.xScale, monkey.yScale},
                           .velocity = {speed * monkey.facing(), 0},
                           .dam = 30}),
      monkey_(monkey), direction_(monkey.facing()) {
    rotation = -50;
}

void MonkeyBananaFire::update(float dt, Millis) {
    // Always against the launch direction: 500 less 250 a second stops it after 2 seconds, 500
    // units out before the scale, and brings it back after 4.
    velocity.x -= braking * direction_ * dt;
    // Spins with its speed, from 1800 a second at launch down to a floor of 1000 around the
    // turning point, both times `xScale`.
    rotation += std::max(std::abs(velocity.x) / speed * 360, 200.f) * 5 * xScale * dt;
    deltaTimeFly_ += dt;
    x += velocity.x * dt;
    y = initY + waveHeight * std::sin(waveSpeed * deltaTimeFly_);

    // The catch needs the banana to be flying back, or it could be caught on the way out.
    // Multiplying by the direction makes the distance test serve both sides: 30 to the left of a
    // monkey that threw left counts as 30.
    if (!monkey_) {
        // Keeps later updates from starting a second fade over the first.
        if (!fading_.isRunning())
            fading_ = fadeAway(500ms);
    } else if (velocity.x * direction_ < 0 && (x - monkey_->x) * direction_ <= FlyMonkeyEnemy::reach) {
        needRemove = true;
        monkey_->catchBanana(*this);
    }
}

} // namespace kipzo
