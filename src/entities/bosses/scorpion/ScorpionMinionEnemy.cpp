/*
 * Takes one armadillo through a drop, a landing, a spin and a daze, and keeps the same object for
 * the next wave. `motion_` ties the parts together: the coroutine `land`, held in `timer`, sets
 * it, `update` moves the armadillo by it, and `collisionWithPlatform` heeds the ground only in a
 * fall. One that survives sinks through the ground and hides, while a killed one fades, may leave
 * an item, and hides too.
 */
#include "entities/bosses/scorpion/ScorpionMinionEnemy.hpp"

#include "entities/bosses/scorpion/ScorpionBoss.hpp"
#include "entities/bosses/scorpion/ThunderBossFightingObject.hpp"
#include "entities/pickups/PotionItem.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

constexpr float outOfSightY = 50;
constexpr float shadowY = -212;
constexpr float smallestShadow = 0.3f;
/// From this height above it on, the shadow is at its full size.
constexpr float minDistance = 20;
constexpr int potionAmount = 50;
/// Of a roll from 1 to 100.
constexpr int lastPotionRoll = 25;
constexpr int lastThunderRoll = 90;

} // namespace

ScorpionMinionEnemy::ScorpionMinionEnemy(LevelMap& levelMap, const LevelNode& node) : Enemy(levelMap, node) {
    dam = 25;
    haveSpear = true;
    ay = 1000 * mapScale;
    addExtraState(node, "up", "image");
    addExtraState(node, "down", "image");
}

void ScorpionMinionEnemy::enlist(ScorpionBoss& boss, std::string indexName) {
    boss_ = boss;
    // The name keeps the dust of the two armadillos apart, so that one can stop its own without
    // ending the other's.
    indexName_ = std::move(indexName);
    hideAway();
}

void ScorpionMinionEnemy::dropDown(Vec2 start) {
    // A coroutine left from the last wave would go on changing the motion and the picture of this
    // one. The lines below reset what that wave used up: the hit, the spear, the alpha and the
    // body.
    timer.cancel();
    setPosition(start);
    // A wider screen gives it further to roll.
    const float vxMax = 375 * (1 - 4 * game.screen.originX / game.screen.contentWidth);
    Random& random = engine().random;
    const float speed = random.integer(1, 100) > 50 ? vxMax : -vxMax;
    vx = (speed + static_cast<float>(random.integer(-20, 20))) * mapScale;
    vy = 0;
    face(vx);

    motion_ = Motion::Falling;
    hp = 1;
    haveSpear = true;
    alpha = 1;
    show();
    setBodyActive(true);
    showState("up");
    showShadow();
    // The fall waits until the shadow has faded in, which takes as long.
    after(250ms, [this] { isDisabled = false; });
}

void ScorpionMinionEnemy::showShadow() {
    if (!shadow_) {
        shadow_ = parent()->insert(game.textures.getSprite("scorpion_minion_shadow.png"));
        shadow_->alpha = 0;
        toFront();
        // Chosen so that the shadow grows from 0.3 at the start of this drop to 1 at
        // `minDistance`. With a start 620 above the shadow the factor is 0.7 / 600, and at a
        // height of 320 the scale is 1 - 300 * 0.7 / 600 = 0.65.
        factorScale_ = (1 - smallestShadow) / (shadowY - y - minDistance);
    }
    shadow_->setPosition({x, shadowY});
    shadow_->setScale(smallestShadow);
    shadow_->transitionTo({.alpha = 1, .time = 250ms});
}

void ScorpionMinionEnemy::update(float dt, Millis) {
    if (isDisabled)
        return;
    if (motion_ == Motion::Falling)
        fall(dt);
    else if (motion_ == Motion::Rolling)
        roll(dt);
}

void ScorpionMinionEnemy::fall(float dt) {
    vy += ay * dt;
    y += vy * dt;
    shadow_->setScale(1 - (shadowY - y - minDistance) * factorScale_);
    if (y > outOfSightY)
        hideAway();
}

void ScorpionMinionEnemy::roll(float dt) {
    x += vx * dt;
    // `direction_` is the half in which it landed, and the signs differ once it crosses the
    // middle. It is put back one unit inside its half, or it could turn again in the next frame:
    // with 1, x = -3 becomes 1.
    if (x * direction_ < 0) {
        x = direction_;
        turn();
    }
    if (particleSand_)
        particleSand_->x = x;
}

void ScorpionMinionEnemy::turn() {
    vx = -vx;
    face(vx);
    if (particleSand_)
        particleSand_->rotation = tornadoTilt();
}

void ScorpionMinionEnemy::collisionWithWall() {
    turn();
}

void ScorpionMinionEnemy::collisionWithPlatform() {
    if (motion_ == Motion::Falling)
        timer = land();
}

Task ScorpionMinionEnemy::land() {
    motion_ = Motion::None;
    vy = 0;
    showState("down", true);
    playSound("m33");
    shadow_->transitionTo({.alpha = 0, .time = 500ms, .delay = 500ms});
    co_await wait(1500ms);
    co_await spin();

    // From here it can be stomped, for 0.7 + 2.5 = 3.2 s.
    haveSpear = false;
    showState("onAction2");
    co_await wait(700ms);
    showState("stun");
    co_await wait(2500ms);
    // The body must be off before the motion is `Falling` again, or the ground would start `land`
    // once more. Without it the armadillo drops through, and `fall` hides it.
    setBodyActive(false);
    motion_ = Motion::Falling;
}

Task ScorpionMinionEnemy::spin() {
    showState("onAction", true);
    playSound("m34");
    direction_ = x > 0 ? 1 : -1;
    co_await transitionTo({.y = y - 25 * mapScale, .time = 500ms, .delay = 250ms});

    showState("attack");
    ParticleComponents& particles = game.effects.particles;
    // With columns on both sides it rolls without dust, so `particleSand_` may be empty and is
    // tested wherever it is used.
    if (boss_ && boss_->numWaterColumn < 2)
        particleSand_ =
            particles.createEffect(EffectKind::DILLO_ROLL_NAME, {x, y + 45 * mapScale},
                                   {.rotation = tornadoTilt(), .loop = true, .suffix = indexName_});
    constexpr Millis spinTime = 5500ms;
    constexpr Millis soundPeriod = 400ms;
    playSound("m35");
    // 5500 / 400 gives 13 repeats, the last at 5.2 s, so the sound does not outlast the spin.
    every(
        soundPeriod, [this] { playSound("m35"); }, spinTime / soundPeriod);
    motion_ = Motion::Rolling;
    co_await wait(spinTime);

    motion_ = Motion::None;
    particles.stopEffect(EffectKind::DILLO_ROLL_NAME, indexName_);
    particleSand_ = {};
}

void ScorpionMinionEnemy::onAttacked(Entity& attacker) {
    // While the spear is up the hero's hits do nothing, but those of other attackers still count.
    if (!haveSpear || attacker.entity != EntityKind::Player)
        Enemy::onAttacked(attacker);
}

Task ScorpionMinionEnemy::onDeath(DeathOptions) {
    playSound("m37");
    co_await wait(1s);
    showDeathEffect(1);
    co_await fadeOut();
    dropItem();
    // Hidden rather than removed, because the boss holds on to it and `dropDown` brings it back.
    hide();
}

void ScorpionMinionEnemy::dropItem() {
    const int roll = engine().random.integer(1, 100);
    if (roll > lastThunderRoll)
        return;
    // Up to 25 gives a potion, 26 to 90 the thunder, and above 90 nothing. A wave drops one
    // thunder, and later rolls for it turn into potions. The exchange comes last in the test, so a
    // low roll does not use up the wave's thunder.
    if (roll > lastPotionRoll && boss_ && !std::exchange(boss_->hasDroppedThunder, true))
        map.spawn<ThunderBossFightingObject>(position() + Vec2{6, -5});
    else
        map.spawn<PotionItem>(position(), potionAmount).transitionFrom({.alpha = 0, .time = 500ms});
}

} // namespace kipzo
