/*
 * Splits the fight between a coroutine in `timer`, which decides what comes next, and `update`
 * with the collision handlers, which move the boss and report back. The coroutine sleeps on two
 * signals: `update` emits `reachedTop_` when a rise ends, and a platform met in a fall emits
 * `landed_`. `isWaiting_` halts the motion between the steps. A hit cancels the coroutine wherever
 * it stands, and `reel` later starts the cycle afresh.
 */
#include "entities/bosses/pumpkin/PumpkinBoss.hpp"

#include "entities/bosses/pumpkin/PumpkinFireBall.hpp"
#include "entities/bosses/pumpkin/PumpkinMinion.hpp"
#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

constexpr int touchDam = 50;
constexpr int slamDam = 75;
constexpr int twoWispsHp = 3;
constexpr int bombHp = 2;
constexpr float shadowY = -105 * mapScale;
constexpr float leapSpeed = 2500 * mapScale;
/// How far beyond the middle of the arena the bomb may land.
constexpr float bombReach = 450 * mapScale;

} // namespace

PumpkinBoss::PumpkinBoss(LevelMap& levelMap, const LevelNode& node)
    : Boss(levelMap, node,
           {.partName = "image",
            .extraStates = {"jump"},
            .lateMusic = "bgm14",
            .deathSound = "b12",
            .deathWait = 1500ms,
            .deathEffectScale = 1.45f,
            .reward = {Achievement::GOLDEN_PUMPKIN, SkillKind::Foot}}) {
    dam = touchDam;
    showWear();
    showState("normal", true);
    timer = enter();
}

Task PumpkinBoss::enter() {
    co_await wait(1s);
    shadow_ = parent()->insert(game.textures.getSprite("shadow.png"));
    shadow_->setPosition({x, shadowY});
    shadow_->setScale(0.1f);
    shadow_->alpha = 0.5f;
    toFront();
    isDisabled = false;
    // The fall has to be under way before `land` is awaited, since that does nothing until a
    // platform is met.
    startFalling();
    co_await land();
    co_await cycle();
}

Task PumpkinBoss::cycle() {
    for (;;) {
        co_await leap();
        co_await findPlayerPos();
        co_await land();
    }
}

Task PumpkinBoss::leap() {
    showState("jump");
    playSound("b1");
    // In units of the map scale it starts at 2500 and loses 1500 a second, so it tops out after
    // about 1.7 s, some 2080 higher. `isWaiting_` is still set from the landing, so none of this
    // moves it for the first 400 ms.
    ay = 1500 * mapScale;
    vy = -leapSpeed;
    vyMax = leapSpeed;
    co_await wait(400ms);
    isWaiting_ = false;
    co_await wait(100ms);
    showState("normal");
    co_await reachedTop_;
}

Task PumpkinBoss::findPlayerPos() {
    isWaiting_ = true;
    vy = 0;
    while (!map.player)
        co_await wait(500ms);
    co_await wait(500ms);
    checkPlayerPos = true;
    co_await wait(500ms);

    startFalling();
    dam = slamDam;
    playSound("b2");
    // It goes on following the hero for the first 800 ms of the fall, about 320 units of the map
    // scale, and then keeps its line. A fall from a full leap takes about 2 s, so `land` is
    // listening well before the ground comes.
    co_await wait(800ms);
    checkPlayerPos = false;
    face(x < 0 ? -1 : 1);
}

void PumpkinBoss::startFalling() {
    isWaiting_ = false;
    vy = 0;
    // In this class `vyMax` does not limit the speed; it is the measure by which `update` sizes
    // the shadow.
    vyMax = 1500 * mapScale;
    ay = 1000 * mapScale;
}

Task PumpkinBoss::land() {
    co_await landed_;
    isWaiting_ = true;
    vy = 0;
    playSound("b3");
    game.effects.particles.createEffect(EffectKind::PUMPKIN_BOSS_SLAM_NAME, {x, y + 145 * mapScale},
                                        {.rotation = 180});

    // The exchange also clears the mark for the next fall. A slam that touched the hero returns
    // from here without lowering `haveSpear`.
    if (std::exchange(hasAttack_, false)) {
        showState("onAction2");
        playSound("b7");
        co_await wait(shakeArena(lightQuake));
        dam = touchDam;
        co_await wait(2s);
        co_return;
    }
    showState("onAction");
    playSound("b4");
    haveSpear = false;
    co_await wait(shakeArena({50ms, 4, 10}));
    dam = touchDam;
    co_await wait(1500ms);
    haveSpear = true;
    showState("normal");
    co_await wait(1500ms);
}

void PumpkinBoss::update(float dt, Millis) {
    if (isDisabled)
        return;
    // This stands before the test of `isWaiting_`, because the boss must follow the hero while it
    // hovers too.
    if (checkPlayerPos && map.player)
        shadow_->x = x = map.player->x;
    if (isWaiting_)
        return;

    // The signal marks the one step in which `vy` passes from negative to zero or more. A fall
    // starts from zero and so does not emit it.
    const bool wasRising = vy < 0;
    vy += ay * dt;
    if (wasRising && vy >= 0)
        reachedTop_.emit();
    y += vy * dt;
    // The shadow is smallest at the top, where the speed is zero, and grows with the speed: rising
    // at 1250 of 2500 gives a scale of 0.5.
    const float nearness = std::abs(vy) / vyMax;
    shadow_->setScale(std::clamp(nearness, 0.1f, 1.f));
    shadow_->alpha = std::clamp(nearness, 0.5f, 1.f);
}

void PumpkinBoss::collision(const Contact& contact) {
    if (kindOfOther(contact) != EntityKind::Explosion)
        Boss::collision(contact);
}

void PumpkinBoss::collisionWithPlayer(Player& hero, const Contact& contact) {
    if (hero.inInvulnerable)
        return;
    // A disabled hero has no body, so under a fall it can only be one that this very contact has hurt.
    if (vy > 0)
        hasAttack_ = true;
    else if (!haveSpear && !hero.isDisabled)
        Boss::collisionWithPlayer(hero, contact);
}

void PumpkinBoss::collisionWithPlatform() {
    if (vy > 0)
        landed_.emit();
}

void PumpkinBoss::onAttacked(Entity&) {
    isDisabled = true;
    timer.cancel();
    // The cancelled coroutine may have been about to do this itself.
    dam = touchDam;
    showHit("onAttacked", hp);
    if (--hp > 0) {
        timer = reel();
        return;
    }
    switchBodyOff();
    if (shadow_)
        shadow_->remove();
    onDeath();
}

Task PumpkinBoss::reel() {
    playSound("b10");
    showWear();
    co_await wait(1500ms);
    showState("attack");
    co_await wait(500ms);
    isDisabled = false;
    // A hit in the open spell after a slam cancels `land` before it can raise the spear again, so
    // it is done here.
    haveSpear = true;
    spawnMinion();
    co_await wait(2s);
    co_await cycle();
}

void PumpkinBoss::spawnMinion() {
    playSound("b5");
    if (hp <= bombHp)
        map.spawn<PumpkinFireBall>(*this, bombAngle());
    // With 4 hp or more left one wisp comes, with 3 two, and with 2 or 1 two and the bomb.
    // Distances count from the middle of the arena, not from the boss, and the first wisp is on
    // the left.
    const int maxMinion = hp <= twoWispsHp ? 2 : 1;
    for (int i = 0; i < maxMinion; ++i) {
        const float distance = static_cast<float>(draw(50, 300)) * mapScale;
        map.spawn<PumpkinMinion>(Vec2{i == 0 ? -distance : distance, y + 80 * mapScale},
                                 Vec2{std::abs(xScale), std::abs(yScale)});
    }
}

float PumpkinBoss::bombAngle() const {
    constexpr float longestRange = PumpkinFireBall::speed * PumpkinFireBall::speed / PumpkinFireBall::gravity;
    // A shot tilted by t from the vertical carries speed² / gravity * sin(2t), here at most about
    // 1067 units of the map scale. From x = 0 the share is 450 / 1067 = 0.42, which gives a full
    // tilt of 12 degrees and a draw from 1 to 12. Beyond the longest range `asin` has no answer,
    // so 45 stands in.
    const float share = (std::abs(x) + bombReach) / longestRange;
    const float fullTilt = share >= 1 ? 45 : toDegrees(std::asin(share)) / 2;
    const int tilt = draw(static_cast<int>(fullTilt / 10), static_cast<int>(fullTilt));
    // Straight up is -90. The tilt leans towards the middle: to the right from the left half, and
    // to the left from the right half.
    return static_cast<float>(x <= 0 ? tilt - 90 : -tilt - 90);
}

Vec2 PumpkinBoss::deathPoint() const {
    return position() + Vec2{-250 * facing(), 20} * mapScale;
}

} // namespace kipzo
