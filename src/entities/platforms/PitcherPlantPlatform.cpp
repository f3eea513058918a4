/*
 * Alternates between sleep and waking on one timer, where wakeUp() and sleep() each arm the other.
 * collision() chooses what a landing does: kill the plant, start a swallowing, or bounce the hero.
 * The tasks swallow() and startle() change isSleep_ outside that timer, so the cycle goes on at
 * its own pace and its next step may find the state already set.
 */
#include "entities/platforms/PitcherPlantPlatform.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"
#include "level/hero/Swallowing.hpp"

namespace kipzo {

namespace {

constexpr Millis timeAttack = 2000ms;

// Takes the node by value, so the extra states go into a copy and the level's own data stays as it
// was.
LevelNode withDeathStates(LevelNode node) {
    if (!node.sprites.empty()) {
        node.sprites.front().extraDatas.set("onDeath", "pitcherplant_onDeath_spine");
        node.sprites.front().extraDatas.set("onDeath2", "pitcherplant_onDeath2_spine");
    }
    return node;
}

} // namespace

PitcherPlantPlatform::PitcherPlantPlatform(LevelMap& levelMap, const LevelNode& node)
    : MultySprites(levelMap, EntityKind::Platform, withDeathStates(node)),
      timeSleep_(node.extraDatas.seconds("timeSleep").value_or(5s)),
      timeAwake_(node.extraDatas.seconds("timeAwake").value_or(10s)), isSleep_(node.extraDatas.has("sleep")) {
    dam = static_cast<int>(node.extraDatas.number("dam").value_or(30));
    addPhysicBody(*this, node, PhysicFilterData::Platform);
    // Stretches only the first wait, which lets plants with equal times run out of step.
    const Millis timeDelay = node.extraDatas.seconds("timeDelay").value_or(0s);
    if (isSleep_) {
        timerCircle_ = after(timeDelay + timeAwake_, [this] { sleep(); });
    } else {
        showState("onAction");
        timerCircle_ = after(timeDelay + timeSleep_, [this] { wakeUp(); });
    }
}

void PitcherPlantPlatform::wakeUp() {
    timerCircle_ = after(timeAwake_, [this] { sleep(); });
    setAsleep(false);
}

void PitcherPlantPlatform::sleep() {
    timerCircle_ = after(timeSleep_, [this] { wakeUp(); });
    setAsleep(true);
}

// The state is recorded in any case, but the look changes only on a real change and never during a
// swallowing, whose attack animation would be cut off.
void PitcherPlantPlatform::setAsleep(bool isAsleep) {
    if (std::exchange(isSleep_, isAsleep) != isAsleep && !isAction_)
        showState(isAsleep ? "normal" : "onAction");
}

void PitcherPlantPlatform::collision(const Contact& contact) {
    Player* hero = heroMet(contact);
    if (!hero || contact.otherElement != ELEMENT_FEET)
        return;
    // Tested first, so a skill kills the plant asleep or awake.
    if (hero->isInSkill())
        return onDeath();
    if (!isSleep_ && swallowing_.isRunning())
        return;
    // A hero that cannot be hurt falls through to the bounce below, even on an awake plant.
    if (!isSleep_ && !hero->inInvulnerable && !hero->onSuperPower) {
        // The task is kept so that the test above can ignore further contacts while it runs.
        swallowing_ = swallow(*hero);
        return;
    }
    if (isSleep_ && !isDead_ && hero->isJumpDown())
        startle();
    hero->jump({.resetVy = true, .special = true});
}

Task PitcherPlantPlatform::swallow(Player& hero) {
    game.progress.achievements.checkAchievement(Achievement::EATEN_BUNNY);
    isAction_ = true;
    playSound("m18");
    showState("attack", true);
    setBodyActive(false);
    // The hero is inside from 150 ms to 2000 ms and comes out 40 units behind the plant, on the
    // side away from its facing.
    beSwallowed(hero, {.from = 150ms, .until = timeAttack, .exit = {x - 40 * facing(), y + 5}, .dam = dam});
    co_await wait(timeAttack);
    isAction_ = false;
    co_await wait(500ms);
    setBodyActive(true);
    // The plant ends asleep whatever the cycle did meanwhile. The timer is left alone, so it wakes
    // at the cycle's next wakeUp().
    isSleep_ = true;
    showState("normal");
}

Task PitcherPlantPlatform::startle() {
    // Lets the bounce in collision() happen before the plant counts as awake.
    co_await wait(1ms);
    game.progress.achievements.checkAchievement(Achievement::PITCHER_JUMPER);
    isSleep_ = false;
    showState("onAttacked", true);
    co_await wait(500ms);
    // Its cycle, or its death, may have shut it meanwhile.
    if (!isSleep_)
        showState("onAction");
}

void PitcherPlantPlatform::onDeath() {
    if (std::exchange(isDead_, true))
        return;
    // A timer left running would open the dead plant again.
    timerCircle_.cancel();
    // Keeps the dead plant a surface to bounce on: an awake one would swallow the hero.
    isSleep_ = true;
    showState("onDeath", true);
    after(500ms, [this] { showState("onDeath2"); });
    game.userData.getMana(10);
    game.progress.analytics.sendEvent("Enemy Die", map.mapKey(), "PitcherPlantPlatform", 1);
    playSound("m44");
}

} // namespace kipzo
