/*
 * Drives the boss with one long task, held in `timer`, that loops through spawning, jumping down,
 * rolling, lying open and jumping home. The steps set velocities and flags and then wait on
 * signals; update does the moving, and collision turns contacts into those signals. A stomp
 * cancels the task and starts a reeling one, which ends by entering the loop afresh. `isDisabled`
 * stops both movement and contacts, while `isAction_` stops movement alone.
 */
#include "entities/bosses/frog/GiantFrogBoss.hpp"

#include "entities/bosses/frog/BossFrogFire.hpp"
#include "entities/bosses/frog/BubbleSpawnFrog.hpp"
#include "entities/bosses/frog/FrogMinionEnemy.hpp"
#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

constexpr int landingElement = 1;
constexpr int twoMinionsHp = 3;
constexpr int quickShotsHp = 2;
constexpr float bubbleHeight = -400 * mapScale;
constexpr Vec2 giantMouth{180, 130};
constexpr Vec2 dustOffset = Vec2{20, 140} * mapScale;
constexpr float jumpBackCurve = 0.0025f;

} // namespace

GiantFrogBoss::GiantFrogBoss(LevelMap& levelMap, const LevelNode& node)
    : Boss(levelMap, node,
           {.partName = "root",
            .extraStates = {"fireBubble", "jumpDown", "jumpUp", "open", "rollAttack", "spawnMinion", "angry",
                            "rolling"},
            .lateMusic = "bgm15",
            .deathSound = "b11",
            .deathWait = 2400ms,
            .rewardRise = 40 * mapScale,
            .reward = {Achievement::KINDLY_BUNNY, SkillKind::Roll}}) {
    part("root").addDisplayState("onAttacked2", map.makeSpine("bosstoad_onAttacked2_spine"));
    showWear();
    showState("normal", true);
    xScale = -xScale;
    timer = wake();
}

void GiantFrogBoss::initTwoFrogs(FrogMinionEnemy& frog1, FrogMinionEnemy& frog2) {
    tableMinions_ = {frog1, frog2};
    for (const auto& minion : tableMinions_)
        minion->enlist(*this);
}

Task GiantFrogBoss::wake() {
    co_await wait(1s);
    // Engine timers also run while the arena is being built.
    do
        co_await waitInWorld(1ms);
    while (!tableMinions_.front());
    // Home is wherever it stands when the fight starts; each jump back ends exactly here.
    initX = x;
    initY = y;
    isDisabled = false;
    co_await cycle();
}

Task GiantFrogBoss::cycle() {
    for (;;) {
        co_await spawnFrog();
        co_await jumpDown();
        co_await roll();
        co_await lieOpen();
        co_await jumpToPlat();
    }
}

Task GiantFrogBoss::spawnFrog() {
    const bool hasBeenHit = hp < fullHp;
    playSound("b21");
    showState("spawnMinion", hasBeenHit);
    Task shots = hasBeenHit ? startFireBubble() : Task{};

    // With more than 3 hp one minion comes, on the left; at 3 or less a second comes on the right.
    // Each is 100 to 400 map units from the middle.
    const std::size_t numFrog = hp <= twoMinionsHp ? 2 : 1;
    for (std::size_t slot = 0; slot < numFrog; ++slot) {
        playSound("b22");
        const float distance = static_cast<float>(draw(100, 400)) * mapScale;
        map.spawn<BubbleSpawnFrog>(Vec2{slot == 0 ? -distance : distance, bubbleHeight},
                                   *tableMinions_[slot]);
    }
    // Has no time limit: the wave lasts until the minions report that none is visible. The pause
    // after it outlasts the half second that a spit takes.
    co_await waveEnded_;
    shots.cancel();
    co_await wait(1500ms);
}

void GiantFrogBoss::checkAliveMinions() {
    // Looks at both slots even if one minion was sent, as the idle one stays hidden.
    if (std::ranges::none_of(tableMinions_, [](const auto& minion) { return minion && minion->isVisible; }))
        waveEnded_.emit();
}

Task GiantFrogBoss::startFireBubble() {
    // Matches the time a bubble takes to burst, so the shooting starts as the minions drop.
    co_await wait(4500ms);
    for (;;) {
        spit();
        // Counted from the start of a spit, which is not awaited.
        co_await wait(hp <= quickShotsHp ? 3500ms : 6000ms);
    }
}

Task GiantFrogBoss::spit() {
    showState("fireBubble", true);
    co_await wait(500ms);
    playSound("b15");
    // The sign of xScale mirrors the mouth with the facing. Without a hero to aim at, the shot
    // goes left.
    map.spawn<BossFrogFire>(position() + Vec2{giantMouth.x * xScale, giantMouth.y * yScale},
                            toHero().value_or(Vec2{-1, 0}));
}

Task GiantFrogBoss::jumpDown() {
    currentAction = Step::JumpDown;
    isAction_ = false;
    // The roll relies on this zero, as it sets an acceleration but no starting speed.
    vx = 0;
    vy = -600 * mapScale;
    ay = 1500 * mapScale;
    showState("jumpDown", true);
    playSound("b14");
    // The first is its own ledge, which it falls through.
    co_await metPlatform_;
    co_await metPlatform_;
}

Task GiantFrogBoss::roll() {
    currentAction = Step::Roll;
    // Keeps it still for the half second of winding up, although the acceleration is already set.
    isAction_ = true;
    vy = ay = 0;
    ax = -2000 * mapScale;
    showState("rollAttack", true);
    playSound("b17");
    co_await wait(500ms);

    ParticleComponents& particles = game.effects.particles;
    dust_ = particles.createEffect(EffectKind::ROLLING_SKILL_NAME, position() + dustOffset,
                                   {.rotation = 45, .scale = 1.5f});
    isAction_ = false;
    showState("rolling");
    playSound("b19");
    co_await metWall_;

    particles.stopEffect(EffectKind::ROLLING_SKILL_NAME);
    dust_ = {};
    shakeArena(lightQuake);
    ax = 0;
    // Bounces off the wall with a tenth of its speed: -1500 becomes 150, to the right.
    vx *= -0.1f;
    xScale = -xScale;
    vy = -750 * mapScale;
    ay = 1000 * mapScale;
    // The landing cannot fall within this wait: vy climbs from -750 to about -250, still upwards,
    // and a landing counts only when vy is positive.
    co_await wait(500ms);

    currentAction = Step::RollBack;
    co_await metPlatform_;
}

Task GiantFrogBoss::lieOpen() {
    currentAction = Step::LieOpen;
    isAction_ = true;
    // Without the spear a stomp counts. The opening lasts three seconds in all; if no stomp comes,
    // the cycle simply goes on to the jump home.
    haveSpear = false;
    xScale = originScaleX;
    showState("open", true);
    playSound("b18");
    co_await wait(500ms);

    showState("stun");
    playSound("b20");
    co_await wait(2500ms);
    haveSpear = true;
}

Task GiantFrogBoss::jumpToPlat() {
    currentAction = Step::JumpBack;
    takeOff_ = position();
    vx = 450 * mapScale;
    showState("jumpUp", true);
    playSound("b13");
    co_await wait(250ms);

    isAction_ = false;
    co_await metPlatform_;

    // Removes whatever the arc over- or undershot, so errors do not add up over the rounds.
    setPosition({initX, initY});
    currentAction = Step::Spawn;
    isAction_ = true;
    showState("normal");
    xScale = -xScale;
    co_await wait(500ms);
}

void GiantFrogBoss::update(float dt, Millis) {
    if (isDisabled || isAction_)
        return;
    if (currentAction == Step::JumpBack)
        return followParabola(dt);
    vx += ax * dt;
    fly(dt);
    if (dust_)
        dust_->setPosition(position() + dustOffset);
}

// Moves along the straight line from take-off to home, plus a curve that is zero at both ends.
// Over a jump 400 wide the curve is 0.0025 * 200 * -200 = -100 halfway, so 100 above the line.
// Gravity plays no part. The check on x comes first, which also keeps the division from meeting a
// zero width.
void GiantFrogBoss::followParabola(float dt) {
    // A low arc skims the ledge without a new contact; it must not sail on past its home.
    if (x >= initX)
        return metPlatform_.emit();
    const float chord = std::lerp(takeOff_.y, initY, (x - takeOff_.x) / (initX - takeOff_.x));
    const float nextY = chord + jumpBackCurve * (x - takeOff_.x) * (x - initX);
    // Only its sign counts, for the landing.
    vy = nextY - y;
    y = nextY;
    x += vx * dt;
}

void GiantFrogBoss::collision(const Contact& contact) {
    if (!contact.began() || isDisabled)
        return;
    const EntityKind other = kindOfOther(contact);
    if (Player* hero = heroMet(contact)) {
        // The hero's feet must touch it while the spear is down; any other contact with the hero
        // does nothing here.
        if (!haveSpear && !hero->inInvulnerable && contact.otherElement == ELEMENT_FEET)
            onAttacked(*hero);
    } else if (other == EntityKind::Platform) {
        // On a narrow screen its way home leads up through the ledge.
        if (contact.selfElement == landingElement && vy > 0)
            metPlatform_.emit();
    } else if (other == EntityKind::Wall) {
        metWall_.emit();
    }
}

void GiantFrogBoss::onAttacked(Entity&) {
    isDisabled = true;
    // Ends the running step, or lying open would go on to the jump home in the middle of the hit.
    timer.cancel();
    // Each stomp costs one hp, whatever the attacker's damage.
    if (--hp <= 0) {
        switchBodyOff();
        onDeath();
        return;
    }
    showWear();
    playSound("b16");
    // A second stomp in the same opening gets its own reaction, after which the spear is up again.
    timer = isSecondAttacked_ ? reelFromSecondHit() : reelFromFirstHit();
}

// Shuts out contacts for 250 ms, then leaves 2.42 s for a second stomp, which cancels this task in
// turn.
Task GiantFrogBoss::reelFromFirstHit() {
    isSecondAttacked_ = true;
    showHit("onAttacked", hp);
    co_await wait(250ms);
    isDisabled = false;
    co_await wait(2420ms);
    haveSpear = true;
    co_await wait(167ms);
    co_await rage();
}

Task GiantFrogBoss::reelFromSecondHit() {
    showHit("onAttacked2", hp);
    // A tick later, or the hero's side of this very stomp might meet the spear.
    after(1ms, [this] { haveSpear = true; });
    co_await wait(1s);
    isDisabled = false;
    co_await rage();
}

Task GiantFrogBoss::rage() {
    playSound("b24");
    showState("angry", true);
    co_await wait(1500ms);
    // Makes the next opening start again with a first hit. The cycle below never returns, so it
    // takes the place of the one the stomp cancelled.
    isSecondAttacked_ = false;
    co_await jumpToPlat();
    co_await cycle();
}

} // namespace kipzo
