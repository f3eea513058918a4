/*
 * Goes round one cycle: wait hidden, jump out, roll, lie stunned, sink and hide again. jumpOut
 * keeps the time and sets the flags, while update reads them to choose between waiting, sinking
 * and rolling. Being killed and sinking away both end in hideAtHome, so the same object comes back
 * after respawnWait.
 */
#include "entities/enemies/DilloEnemy.hpp"

#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

constexpr float attackRange = 500 * mapScale;
/// From its middle down to the ground.
constexpr float sandDepth = 45 * mapScale;
/// Just under a level's bottom line.
constexpr float outOfSightY = 50;

} // namespace

DilloEnemy::DilloEnemy(LevelMap& levelMap, const LevelNode& node)
    : HorizontalEnemy(levelMap, node), timeRun_(node.extraDatas.number("timeRun").value_or(5000)) {
    dam = 45;
    vxMax = moveRange = 250 * mapScale;
    ay = 1000 * mapScale;
    haveSpear = true;
    hideAway();
}

void DilloEnemy::update(float dt, Millis) {
    if (isWaiting_) {
        if (isHeroWithin(attackRange))
            timer = jumpOut(toHero()->x);
    } else if (!isDisabled && !isAction) {
        if (isDropping_)
            sink(dt);
        else if (isAttacking)
            roll(dt);
    }
}

Task DilloEnemy::jumpOut(float dx) {
    face(dx > 0 ? 1 : -1);
    walkOn();
    // Cleared before the first wait, or update would start another jump on the next frame.
    isWaiting_ = false;
    isAction = false;
    isDropping_ = false;
    haveSpear = true;
    alpha = 1;
    show();
    showState("onRespawn", true);
    playSound("m30");
    after(500ms, [this] { setBodyActive(true); });
    co_await wait(3s);

    startRunning();
    co_await wait(timeRun_);

    stopRunning();
    // While this is set update neither rolls nor sinks it, so it lies still through the stun.
    isAction = true;
    haveSpear = false;
    showState("onAction2");
    co_await wait(700ms);
    showState("stun");
    co_await wait(2500ms);

    // Without an active body it can drop through the ground, and ay pulls it down from rest.
    setBodyActive(false);
    isAction = false;
    isDropping_ = true;
    vx = vy = 0;
}

void DilloEnemy::startRunning() {
    showState("attack");
    particleSand_ = game.effects.particles.createEffect(EffectKind::DILLO_ROLL_NAME, {x, y + sandDepth},
                                                        {.rotation = sandAngle(), .loop = true});
    playSound("m35");
    // The first beat comes after 400 ms, hence the separate call just before.
    rumble_ = every(400ms, [this] { playSound("m35"); });
    isAttacking = true;
    isDisabled = false;
}

void DilloEnemy::roll(float dt) {
    x += vx * dt;
    if (isPastEnd(moveRange))
        turnAbout();
    if (particleSand_) {
        particleSand_->x = x;
        particleSand_->rotation = sandAngle();
    }
}

void DilloEnemy::stopRunning() {
    // Both the end of a roll and a death call this; if it was not rolling there is nothing to
    // stop.
    if (!std::exchange(isAttacking, false))
        return;
    rumble_.cancel();
    game.effects.particles.stopEffect(EffectKind::DILLO_ROLL_NAME);
}

void DilloEnemy::sink(float dt) {
    fly(dt);
    if (y > outOfSightY)
        hideAtHome();
}

void DilloEnemy::hideAtHome() {
    hideAway();
    setPosition({initX, initY});
    // The wait keeps a hero who stands close from bringing it out again at once.
    after(respawnWait, [this] { isWaiting_ = true; });
}

Task DilloEnemy::onDeath(DeathOptions options) {
    stopRunning();
    recordKill();
    if (!options.noDeathState)
        showState("onAttacked", true);
    playSound("m37");
    co_await wait(options.delay);

    if (!options.silent)
        showDeathEffect(1);
    co_await fadeOut();
    dropItem();
    hideAtHome();
}

} // namespace kipzo
