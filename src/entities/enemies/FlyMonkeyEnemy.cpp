/*
 * Runs the throw, the wait and the catch as a chain: `action` throws, `catchBanana` accepts the
 * returning banana, and `turnAfterCatch` ends `isAction` and turns the monkey round.
 */
#include "entities/enemies/FlyMonkeyEnemy.hpp"

#include "entities/enemies/MonkeyBananaFire.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

FlyMonkeyEnemy::FlyMonkeyEnemy(LevelMap& levelMap, const LevelNode& node) : HorizontalEnemy(levelMap, node) {
    soundDeath = "md7";
    addExtraState(node, "attack2");
    addExtraState(node, "attack3");
}

void FlyMonkeyEnemy::action() {
    isAction = true;
    // Kept in `timer`, so a hit during the wind-up cancels the throw before the banana is spawned.
    timer = throwBanana();
}

Task FlyMonkeyEnemy::throwBanana() {
    showState("attack", true);
    co_await wait(250ms);
    if (isHeroWithin(hearingRange))
        playSound("m29");
    banana_ = map.spawn<MonkeyBananaFire>(*this);
    co_await wait(250ms);
    showState("attack2");
}

void FlyMonkeyEnemy::catchBanana(const Entity& banana) {
    // Comparing identities makes it ignore a banana other than its latest one.
    if (!isDisabled && isAction && banana_.get() == &banana)
        actionDone();
}

void FlyMonkeyEnemy::actionDone() {
    timer = turnAfterCatch();
}

Task FlyMonkeyEnemy::turnAfterCatch() {
    showState("attack3", true);
    co_await wait(500ms);
    isAction = false;
    turnAbout();
    showState("normal");
}

void FlyMonkeyEnemy::onAttacked(Entity& attacker) {
    playSound("m13");
    // `wardsOff` isn't asked, so a spear doesn't protect it here.
    if (takeHit(attacker))
        onDeath({.delay = 1s});
    else
        stagger();
}

} // namespace kipzo
