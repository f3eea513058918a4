/*
 * Moves as a `VerticalEnemy` until the hero pops the balloon, then switches for good to a free
 * fall.
 */
#include "entities/enemies/FlyPigEnemy.hpp"

#include "level/hero/Player.hpp"

namespace kipzo {

FlyPigEnemy::FlyPigEnemy(LevelMap& levelMap, const LevelNode& node)
    : VerticalEnemy(levelMap, node), ballon_(part("ballon")) {
    isFlyPig = true;
    vx = 0;
    ay = 500 * mapScale;
}

void FlyPigEnemy::update(float dt, Millis time) {
    if (isDrop_)
        fly(dt);
    else
        VerticalEnemy::update(dt, time);
}

void FlyPigEnemy::collision(const Contact& contact) {
    const Player* hero = heroMet(contact);
    if (!hero || isDisabled || hero->isDisabled || hero->inInvulnerable)
        return;
    if (hero->onSuperPower || contact.selfElement == ELEMENT_BALLOON)
        explodeBallon();
}

// It doesn't go through `onDeath`, so there is no item and no skill energy. The body stays off for
// the fall, and removal comes 2.5 seconds after the pop: one second hanging, then 1.5 falling.
Task FlyPigEnemy::explodeBallon() {
    takeOutOfPlay();
    recordKill(Achievement::BALLOON_POPER);
    playSound("m14");
    after(250ms, [this] { playSound("m15"); });
    after(2500ms, [this] { needRemove = true; });
    showState("onAttacked", true);
    co_await wait(1s);

    ballon_->remove();
    isDisabled = false;
    isDrop_ = true;
    vy = 0;
}

} // namespace kipzo
