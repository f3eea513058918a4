/*
 * Lets `update` swim the boss between two turning points, and hands over to one attack at a time,
 * a coroutine in `timer` that ends by swimming again. `isSwimming_` is the switch between the two:
 * an attack starts with `stopSwimming`, and `swim` sets it again. The thunder cuts in on either,
 * puts back what an unfinished attack had changed, and leads through `recover` to the swim. The
 * waves draw on two pairs of minions that are handed over once, before the first swim.
 */
#include "entities/bosses/scorpion/ScorpionBoss.hpp"

#include "entities/bosses/scorpion/ScorpionMinionEnemy.hpp"
#include "entities/bosses/scorpion/ScorpionMinionEnemy2.hpp"
#include "entities/bosses/scorpion/ScorpionSand.hpp"
#include "entities/bosses/scorpion/TailColumn.hpp"
#include "entities/bosses/scorpion/WaterColumn.hpp"
#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

constexpr float swimSpeed = 300 * mapScale;
/// Of the screen's width, to either side.
constexpr float courseShare = 0.4f;
constexpr float tailReach = 75;
constexpr float tailScale = 0.8f;
/// From its middle down to the sand.
constexpr float sandLine = 35 * mapScale;
constexpr float burstAhead = 50 * mapScale;

} // namespace

ScorpionBoss::ScorpionBoss(LevelMap& levelMap, const LevelNode& node)
    : Boss(
          levelMap, node,
          {.partName = "image",
           .extraStates = {"walk1", "walk2", "nemcat1", "nemcat2", "nemcat3", "cheer", "angry", "up", "tail"},
           .lateMusic = "bgm19",
           .lateMusicHp = 3,
           .deathSound = "b39",
           .deathWait = 2400ms,
           .rewardRise = 325,
           .reward = {Achievement::MAGIC_POWER}}),
      moveXMin_(initX - courseShare * game.screen.actualWidth),
      moveXMax_(initX + courseShare * game.screen.actualWidth) {
    x += 1;
    vx = swimSpeed;
    scale(0.9f);
    showWear();
    showState("normal");
}

// Looked up at the moment of use, so a hit counts from the next look-up on, even for a wave that
// is already under way.
const ScorpionBoss::Difficulty& ScorpionBoss::difficulty() const {
    static constexpr Difficulty unhurt{
        .numBubble = 1, .chanceWater = 0, .chanceJump = 15, .numTailAttack = 1};
    static constexpr Difficulty hurt{.numBubble = 2, .chanceWater = 50, .chanceJump = 30, .numTailAttack = 1};
    static constexpr Difficulty dire{
        .numBubble = 3, .chanceWater = 100, .chanceJump = 50, .numTailAttack = 2};
    if (hp == fullHp)
        return unhurt;
    return hp > 2 ? hurt : dire;
}

void ScorpionBoss::initTwoDillos(ScorpionMinionEnemy& dillo1, ScorpionMinionEnemy& dillo2) {
    tableMinions_ = {dillo1, dillo2};
    dillo1.enlist(*this, "");
    dillo2.enlist(*this, "2");
}

void ScorpionBoss::initTwoSuperDillos(ScorpionMinionEnemy2& sDillo1, ScorpionMinionEnemy2& sDillo2) {
    tableSuperMinions_ = {sDillo1, sDillo2};
    sDillo1.enlist("");
    sDillo2.enlist("2");
}

void ScorpionBoss::startSwim() {
    timer = swim();
}

Task ScorpionBoss::swim() {
    playSound("b25");
    showState("walk1", true);
    co_await wait(1500ms);

    swimSound_ = every(700ms, [this] { playSound("b26"); });
    showState("walk2");
    // `onThunder` disables the boss, and after the shock it is this line that enables it again.
    isDisabled = false;
    isSwimming_ = true;
    particleSand_ = game.effects.particles.createEffect(EffectKind::SCORPION_MOVE_NAME,
                                                        {trailX(), y + 25 * mapScale}, {.loop = true});
}

void ScorpionBoss::stopSwimming() {
    isSwimming_ = false;
    swimSound_.cancel();
    game.effects.particles.stopEffect(EffectKind::SCORPION_MOVE_NAME);
}

float ScorpionBoss::trailX() const {
    return x + 160 * mapScale * facing();
}

void ScorpionBoss::throwSand(Vec2 place, float size) {
    game.effects.particles.createEffect(EffectKind::SCORPION_MOVE_NAME, {place.x, place.y + sandLine},
                                        {.scale = size});
}

void ScorpionBoss::update(float dt, Millis) {
    if (!isSwimming_)
        return;
    // Leaves `vx` and `checkJump_` as they are, so after the attack the boss finishes the same
    // pass and cannot stab twice in it.
    if (wantsTailAttack()) {
        stopSwimming();
        timer = tailAttack();
        return;
    }
    x += vx * dt;
    if (particleSand_)
        particleSand_->x = trailX();
    if (vx > 0 ? x < moveXMax_ : x > moveXMin_)
        return;

    vx = -vx;
    face(vx);
    stopSwimming();
    checkJump_ = false;
    // `vx` is already turned, so a positive one means that the left end was reached. At the right
    // end 300 has become -300, and the sands follow.
    timer = vx > 0 ? callWave() : fireSands();
}

bool ScorpionBoss::wantsTailAttack() {
    if (checkJump_ || !isHeroWithin(tailReach) || toHero()->x * vx <= 0)
        return false;
    // Spent before the roll, whether it wins or not. A fresh roll in every frame would make even
    // 15 percent all but certain while the hero is near.
    checkJump_ = true;
    return hasChance(difficulty().chanceJump);
}

void ScorpionBoss::dive() {
    showState("attack", true);
    playSound("b34");
    after(500ms, [this] { throwSand({x + 140 * mapScale, y}, 1.2f); });
}

Task ScorpionBoss::surface() {
    y = initY;
    throwSand({x + burstAhead, y});
    playSound("b42");
    showState("up", true);
    co_await wait(1500ms);
    co_await swim();
}

Task ScorpionBoss::tailAttack() {
    dive();
    co_await wait(1500ms);

    // The strikes move the boss under the hero and change its scales. Both are put back at the
    // end, so that the pass goes on from where it dived.
    const float oldX = x;
    oldScale_ = {xScale, yScale};
    for (int strikes = 0; strikes < difficulty().numTailAttack; ++strikes) {
        stab();
        co_await wait(2s);
    }
    withdrawTail();
    x = oldX;
    co_await surface();
}

void ScorpionBoss::stab() {
    // Aims anew at each strike, and at the middle of the arena if there is no hero.
    setPosition({map.player ? map.player->x : 0, initY + 45});
    setScale(tailScale);
    showState("tail", true);
    playSound("b35");
    map.spawn<TailColumn>(x);
    shakeArena({75ms, 3, 6});
    playSound("b41");
    throwSand({x + burstAhead, initY}, tailScale);
}

void ScorpionBoss::withdrawTail() {
    // The exchange empties `oldScale_`, so a call with no tail attack under way changes nothing,
    // and `onThunder` can call this at any time.
    if (const auto size = std::exchange(oldScale_, std::nullopt)) {
        xScale = size->x;
        yScale = size->y;
    }
}

Task ScorpionBoss::callWave() {
    showState("onAction", true);
    playSound("b31");
    // Only the return to the swim is held in `timer`: a hit leaves the rest of the wave to come.
    spawnMinion();
    // The wave needs 1 + 2 + 1.5 = 4.5 s to send out all its minions, so the boss is still under
    // the sand when the last ones come.
    co_await wait(12s);
    co_await surface();
}

Task ScorpionBoss::spawnMinion() {
    // Both belong to one wave and are cleared before its minions drop: the armadillos read the
    // first when they spin and the second when they die.
    numWaterColumn = 0;
    hasDroppedThunder = false;
    co_await wait(1s);
    game.effects.particles.createEffect(EffectKind::SCORPION_SPAWN_NAME, {x + 150 * mapScale, y + sandLine});
    co_await wait(2s);

    dive();
    const int height = static_cast<int>(game.screen.actualHeight);
    for (float side = 1; const auto& dillo : tableMinions_) {
        const float share = static_cast<float>(draw(15, 40)) / 100;
        const auto rise = static_cast<float>(draw(height, height * 14 / 10));
        // The first falls on the right, the second on the left. On a screen 1000 wide and 600 high
        // they start 150 to 400 from the middle and 600 to 840 above it.
        dillo->dropDown({side * share * game.screen.actualWidth, -rise});
        side = -side;
    }
    co_await wait(1500ms);
    spawnWaterColumn();
}

void ScorpionBoss::spawnWaterColumn() {
    const int furthest = static_cast<int>(courseShare * game.screen.actualWidth);
    for (float side = 1; const auto& leaper : tableSuperMinions_) {
        const float spot = side * static_cast<float>(draw(70, furthest));
        // Each side gets either a column or a leaper. At 0 percent both leap, and at 100 both
        // sides get columns, which makes `numWaterColumn` 2.
        if (hasChance(difficulty().chanceWater)) {
            map.spawn<WaterColumn>(spot, side > 0 ? "" : "1");
            ++numWaterColumn;
        } else {
            leaper->leapAt(spot);
        }
        side = -side;
    }
    if (numWaterColumn > 0)
        playSound("b37");
}

Task ScorpionBoss::fireSands() {
    y = initY + 75 * mapScale;
    showState("nemcat1", true);
    playSound("b38");
    // Read once, because each sand is told its index and the size of the ring, and these must
    // agree.
    const int numBubble = difficulty().numBubble;
    for (int index = 0; index < numBubble; ++index)
        map.spawn<ScorpionSand>(Vec2{x - 15, y - 325 * mapScale}, index, numBubble);
    co_await wait(1s);

    playSound("b27");
    showState("nemcat2");
    co_await wait(5s);

    y = initY;
    showState("nemcat3", true);
    co_await wait(1100ms);
    co_await swim();
}

void ScorpionBoss::onThunder(Callback onDone) {
    isDisabled = true;
    timer.cancel();
    // From here on whatever was under way is undone: the swim with its sound and dust, and the
    // scales of a tail attack. The height is set from `initY` in `endureShock`, so a cancelled
    // move leaves no offset.
    stopSwimming();
    withdrawTail();
    --hp;
    timer = endureShock(std::move(onDone));
}

Task ScorpionBoss::endureShock(Callback onDone) {
    showState("onAttacked");
    y = initY - 45 * mapScale;
    co_await wait(2100ms);

    // Called before the outcome is looked at, so the level is resumed after a deadly hit as well.
    onDone();
    y = initY;
    game.effects.particles.createEffect(EffectKind::SCORPION_SMOKE_NAME, position());
    if (hp > 0)
        co_await recover();
    else
        onDeath();
}

Task ScorpionBoss::recover() {
    showWear();
    // `hp` is already lowered, so `hp + 1` is the count from before the hit.
    showHit("stun", hp + 1);
    co_await wait(1500ms);
    game.effects.particles.stopEffect(EffectKind::SCORPION_SMOKE_NAME);
    co_await transitionTo({.y = initY + 350 * mapScale, .time = 1s});

    showState("normal");
    // With `moveXMax_` at 400 this gives -200 to 200. It comes up facing the middle and swims
    // across it. A draw of 0 becomes 1, so it does not come up exactly in the middle.
    const float spot = static_cast<float>(draw(0, static_cast<int>(moveXMax_))) - moveXMax_ / 2;
    x = spot == 0 ? 1 : spot;
    vx = spot > 0 ? -swimSpeed : swimSpeed;
    xScale = std::copysign(originScaleX, vx);
    co_await wait(1s);
    co_await surface();
}

} // namespace kipzo
