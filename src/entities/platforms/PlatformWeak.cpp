/*
 * Counts landings and, when they are used up, gives way and is then removed or restored.
 * isDisabled covers the whole absence, so no landing is counted until the platform is solid again.
 */
#include "entities/platforms/PlatformWeak.hpp"

#include "level/LevelMap.hpp"

namespace kipzo {

PlatformWeak::PlatformWeak(LevelMap& levelMap, const LevelNode& node)
    : Platform(levelMap, node), initNum_(static_cast<int>(node.extraDatas.number("num").value_or(1))),
      num_(initNum_) {
    jumpLikeEnemy = true;
    if (node.extraDatas.has("respawn"))
        timeRespawn_ = node.extraDatas.seconds("timeRespawn").value_or(30s);
}

void PlatformWeak::collision(const Contact& contact) {
    if (!isDisabled && landedHero(contact)) {
        game.progress.achievements.checkAchievement(Achievement::CLOUD_WALK);
        // A num of 3 holds for two landings and gives way on the third; 0 acts like 1.
        if (--num_ <= 0)
            giveWay();
    }
    // Runs on the last landing too: giveWay() waits before it switches the body off, so the hero
    // still gets its bounce.
    Platform::collision(contact);
}

Task PlatformWeak::giveWay() {
    isDisabled = true;
    co_await wait(1ms);
    setBodyActive(false);
    if (checkHasState("onAction")) {
        showState("onAction", true);
        co_await wait(1000ms);
    } else {
        // Without an animation of its own, the platform fades for as long: 500 ms of delay and 500
        // ms of fading.
        co_await transitionTo({.alpha = 0, .time = 500ms, .delay = 500ms, .easing = easing::inQuad});
    }
    if (!timeRespawn_) {
        remove();
        co_return;
    }

    setPosition({initX, initY});
    num_ = initNum_;
    alpha = 0;
    co_await wait(*timeRespawn_);
    showState("normal", true);
    co_await Effect::fade(*this, 1, 500ms);
    // Comes after the fade, so the hero cannot land on a platform that is still appearing.
    setBodyActive(true);
    isDisabled = false;
}

} // namespace kipzo
