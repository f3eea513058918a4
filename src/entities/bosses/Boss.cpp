/*
 * Sets a boss up from its traits, shows its wear and its hits, shakes the arena, and plays its
 * death through to the reward.
 */
#include "entities/bosses/Boss.hpp"

#include "level/LevelMap.hpp"

namespace kipzo {

Boss::Boss(LevelMap& levelMap, const LevelNode& node, Traits traits)
    : Enemy(levelMap, node), traits_(std::move(traits)) {
    hp = fullHp;
    vx = 0;
    haveSpear = true;
    isDisabled = true;
    for (const std::string_view stateName : traits_.extraStates)
        addExtraState(node, stateName, traits_.partName);
}

void Boss::showWear() {
    setSkin(fmt::format("{}hp", hp));
    // Equality starts the music at that count alone: with 2, the hit from 3 to 2 does it and the
    // next one does not.
    if (hp == traits_.lateMusicHp)
        game.sounds.playBackgroundMusic(traits_.lateMusic, true);
}

void Boss::showHit(std::string_view stateName, int hitPoints) {
    showState(stateName, true, fmt::format("animation{}", hitPoints));
}

Millis Boss::shakeArena(Quake quake) const {
    constexpr int steps = 8;
    game.toolkit.effect.shake(map, steps, quake.stepTime, quake.minOffset, quake.maxOffset);
    // For lightQuake this is 8 * 75 ms = 600 ms.
    return steps * quake.stepTime;
}

int Boss::draw(int low, int high) const {
    return engine().random.integer(low, high);
}

Task Boss::onDeath(DeathOptions) {
    showState("onDeath", true);
    playSound(traits_.deathSound);
    co_await wait(traits_.deathWait);

    const Vec2 point = deathPoint();
    game.effects.particles.createEffect(EffectKind::DEATH_NAME, point, {.scale = traits_.deathEffectScale});
    co_await fadeOut();
    needRemove = true;
    // Not awaited, so the boss's own sequence ends here while the map carries on with the reward.
    giveReward(map, traits_.reward, {point.x, point.y - traits_.rewardRise});
}

} // namespace kipzo
