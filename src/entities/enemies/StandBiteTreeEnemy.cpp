/*
 * Switches between awake and asleep for as long as its task on `timer` runs, and bites a hero who
 * touches it while awake. The bite takes over `timer`, swallows the hero, then sleeps and carries
 * on the same cycle. A slam or a powered-up hero kills it in any mood.
 */
#include "entities/enemies/StandBiteTreeEnemy.hpp"

#include "level/hero/Player.hpp"
#include "level/hero/Swallowing.hpp"

namespace kipzo {

StandBiteTreeEnemy::StandBiteTreeEnemy(LevelMap& levelMap, const LevelNode& node)
    : Enemy(levelMap, node), timeAwake_(node.extraDatas.seconds("timeAwake").value_or(6500ms)),
      timeSleep_(node.extraDatas.seconds("timeSleep").value_or(6s)),
      timeAttack_(node.extraDatas.seconds("timeAttack").value_or(2s)) {
    dam = 35;
    haveAttackEffect = true;
    face(-1);
    timer = liveFrom(Mood::Awake);
}

// Never returns, so it ends only when its task is cancelled. The mood is set before the first
// wait, whatever it was.
Task StandBiteTreeEnemy::liveFrom(Mood mood) {
    for (mood_ = mood;; mood_ = mood_ == Mood::Awake ? Mood::Asleep : Mood::Awake) {
        showState(mood_ == Mood::Awake ? "normal" : "onAction");
        co_await wait(mood_ == Mood::Awake ? timeAwake_ : timeSleep_);
    }
}

void StandBiteTreeEnemy::update(float, Millis) {
    if (const auto offset = toHero(); !isDisabled && mood_ == Mood::Awake && offset)
        face(offset->x > 0 ? 1 : -1);
}

void StandBiteTreeEnemy::collision(const Contact& contact) {
    const Entity* other = contact.otherAs<Entity>();
    if (!other || !contact.began() || isDisabled)
        return;
    Player* hero = heroMet(contact);
    // For the hero only the super power counts here; slamming is asked of the others.
    if (hero ? hero->onSuperPower : other->isSlamming()) {
        takeOutOfPlay();
        onDeath({.delay = 1500ms});
    } else if (hero && mood_ == Mood::Awake && !hero->isDisabled && !hero->inInvulnerable) {
        // The old cycle would otherwise change the mood during the bite.
        timer.cancel();
        timer = attack(*hero);
    }
}

Task StandBiteTreeEnemy::attack(Player& hero) {
    count(Achievement::EATEN_BUNNY);
    // Neither awake nor asleep, which stops `update` from turning it and `collision` from starting
    // a second bite.
    mood_ = Mood::Biting;
    playSound("m16");
    showState("attack", true);
    switchBodyOff();
    // With the fallback of 2 seconds, the swallowing lasts from 100 ms to 1400 ms, and the exit
    // lies on the side it faces.
    beSwallowed(hero, {.from = timeAttack_ / 20,
                       .until = timeAttack_ * 7 / 10,
                       .exit = {x + 120 * mapScale * facing(), y - 80},
                       .dam = dam});
    co_await wait(timeAttack_);
    setBodyActive(true);
    // Goes on as the new cycle inside this same task, starting asleep so that the freed hero is
    // not bitten again at once.
    co_await liveFrom(Mood::Asleep);
}

} // namespace kipzo
