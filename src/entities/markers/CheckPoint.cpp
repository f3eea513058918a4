/*
 * Watches for the hero to change sides, then moves the spawn point here, once.
 */
#include "entities/markers/CheckPoint.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

void CheckPoint::update(float, Millis) {
    if (isDisabled || !map.player)
        return;
    const float offset = map.player->x - x;
    if (!direction_)
        direction_ = offset < 0 ? -1 : 1;
    // A hero first seen on the left gives -1; at an offset of 4 the product is -4, so the hero has
    // passed.
    if (*direction_ * offset < 0)
        activeCheckPoint();
}

void CheckPoint::activeCheckPoint() {
    game.progress.achievements.checkAchievement(Achievement::DEAR_DIARY);
    playSound("s1");
    isDisabled = true;
    showState("onAction", true);
    map.spawnPoint.position = {x, y - 250};
    after(1500ms, [this] { showState("attack"); });
}

} // namespace kipzo
