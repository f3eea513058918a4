#include "entities/pickups/FeverItem.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

void FeverItem::collisionWithPlayer(Player& hero) {
    hide();
    playSfx();
    setBodyActive(false);
    comeBack();
    // The same step may have brought a hit or a captor, which a fever move must not undo.
    if (hero.isInSkill() || hero.isDisabled || hero.isDeath)
        return;
    game.progress.achievements.checkAchievement(Achievement::FEVER_HABIT);
    doPlayerFever(hero);
}

Task FeverItem::comeBack() {
    co_await wait(timeRespawn);
    show();
    co_await game.toolkit.effect.zoomInAppear(*this, 1000ms);
    isDisabled = false;
    setBodyActive(true);
}

void AutoPinwheelItem::doPlayerFever(Player& hero) {
    hero.activeFeverPinwheel(position());
}

void AutoRollingItem::doPlayerFever(Player& hero) {
    hero.activeFeverRolling(position());
}

void AutoSlamItem::doPlayerFever(Player& hero) {
    hero.activeFeverSlam(position());
}

} // namespace kipzo
