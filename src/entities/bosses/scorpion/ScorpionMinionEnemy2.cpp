/*
 * Drives one leap: leapAt peeps out by a transition and then throws itself up, and from there
 * update flies it, hands over to hang near the top and hides it once it is back below y 0. While
 * isDisabled is set update does nothing, so the peep belongs to the transition alone.
 */
#include "entities/bosses/scorpion/ScorpionMinionEnemy2.hpp"

#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

constexpr float peepY = -40 * mapScale;
constexpr float ayMax = 550 * mapScale;
/// It hangs from when it has slowed to this until it falls as fast.
constexpr float hangSpeed = 25 * mapScale;
constexpr Millis hangTime = 1500ms;

} // namespace

ScorpionMinionEnemy2::ScorpionMinionEnemy2(LevelMap& levelMap, const LevelNode& node)
    : Enemy(levelMap, node) {
    dam = 25;
    haveSpear = true;
    vx = 0;
    vyMax = 750 * mapScale;
    isDisabled = true;
}

void ScorpionMinionEnemy2::enlist(std::string indexName) {
    indexName_ = std::move(indexName);
    hideAway();
}

Task ScorpionMinionEnemy2::leapAt(float spot) {
    x = spot;
    face(x > 0 ? 1 : -1);
    ParticleComponents& particles = game.effects.particles;
    particleSand_ =
        particles.createEffect(EffectKind::DILLO_UP_NAME, {x, peepY}, {.loop = true, .suffix = indexName_});
    show();
    playSound("b40");
    co_await transitionTo({.y = peepY, .time = 500ms});
    co_await wait(1s);

    vy = -vyMax;
    ay = ayMax;
    returnToPlay();
    co_await wait(500ms);
    particles.stopEffect(EffectKind::DILLO_UP_NAME, indexName_);
    particleSand_ = {};
}

void ScorpionMinionEnemy2::update(float dt, Millis) {
    if (isDisabled)
        return;
    const bool wasRisingFast = vy <= -hangSpeed;
    fly(dt);
    if (particleSand_)
        particleSand_->y = y;
    if (wasRisingFast && vy >= -hangSpeed)
        hang();
    else if (y > 0)
        hideAway();
}

Task ScorpionMinionEnemy2::hang() {
    showState("onAction", true);
    // The extra 1 lifts vy just over -hangSpeed, or the next update would see a fast rise again
    // and start a second hang.
    vy = 1 - hangSpeed;
    // Over 1.5 s this takes the speed from -25 to 25 map units, so the slow rise and the slow fall
    // balance.
    ay = 2 * hangSpeed / toSeconds(hangTime);
    co_await wait(hangTime);
    showState("normal");
    vy = hangSpeed;
    ay = ayMax;
}

} // namespace kipzo
