/*
 * Catches a landing hero, pulls it to the middle of the platform for 50 ms, then throws it up and
 * sideways. The platform rearms on its own timer, 1000 ms after the landing, whatever becomes of
 * the hero.
 */
#include "entities/platforms/JumpPlatform.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

JumpPlatform::JumpPlatform(LevelMap& levelMap, const LevelNode& node) : Platform(levelMap, node) {
    haveJumpEffect = true;
}

void JumpPlatform::collision(const Contact& contact) {
    if (Player* hero = landedHero(contact); hero && !isDisabled)
        launch(hero);
}

Task JumpPlatform::launch(Ref<Player> hero) {
    isDisabled = true;
    showState("onAction", true);
    after(1000ms, [this] {
        showState("normal");
        isDisabled = false;
    });

    hero->setDisableControl(true);
    hero->vx = hero->ay = 0;
    // Positive y points down, so the hero first sinks a little into the cap.
    hero->vy = 50 * mapScale;
    hero->isJumping = true;
    hero->transitionTo({.x = x, .time = 50ms});
    playSound("p5");
    co_await wait(50ms);
    // The hero may have gone during the wait, which leaves the Ref empty.
    if (!hero)
        co_return;

    game.progress.achievements.checkAchievement(Achievement::TASTE_OF_MUSHROOM);
    hero->currentVyMax = launchFactor * Player::vyMax;
    hero->isJumping = false;
    // The side is captured now, so a later turn of the platform does not change the throw.
    hero->jump({.special = true, .keepControlOff = true}, [hero, side = facing()] {
        hero->vx = side * sideSpeed;
        hero->face(side);
        hero->ay = brakeFactor * Player::ayUp;
    });
}

} // namespace kipzo
