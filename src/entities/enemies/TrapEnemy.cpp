/*
 * Warns and triggers by horizontal distance alone, then resets the trap after it has sprung.
 * Derived classes supply `spring` and can end it with `rearm`, which clears both flags so that
 * `watchHero` starts from the unwarned state.
 */
#include "entities/enemies/TrapEnemy.hpp"

namespace kipzo {

namespace {

constexpr float warningRange = 550;
constexpr float triggerRange = 175;

} // namespace

TrapEnemy::TrapEnemy(LevelMap& levelMap, const LevelNode& node) : Enemy(levelMap, node) {
    haveSpear = true;
    dam = 35;
    vx = 0;
}

void TrapEnemy::watchHero() {
    const auto offset = toHero();
    if (!offset)
        return;
    const float distance = std::abs(offset->x);
    // It springs only from the warned state, so a hero who first appears at distance 100 gets the
    // warning in one call and the trap in the next.
    if (isWaiting_ && distance < triggerRange) {
        timer = spring();
    } else if (isWaiting_ != (distance <= warningRange)) {
        isWaiting_ = !isWaiting_;
        showState(isWaiting_ ? "onAction" : "normal");
    }
}

Task TrapEnemy::rearm(std::string_view stateName) {
    co_await wait(5s);
    showState(stateName);
    y = initY;
    isSprung = false;
    isWaiting_ = false;
    co_await transitionTo({.alpha = 1, .time = 500ms});
    if (currentStateName() != "normal")
        showState("normal");
    returnToPlay();
}

} // namespace kipzo
