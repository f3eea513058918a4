/*
 * Hands out what a beaten boss leaves: after half a second an optional skill card on a paused map,
 * then the quest item, which fades in at the given spot.
 */
#include "entities/bosses/BossReward.hpp"

#include "level/LevelMap.hpp"
#include "level/QuestSlot.hpp"
#include "level/hero/Player.hpp"
#include "popups/StageEndPopups.hpp"

namespace kipzo {

namespace {

Task presentSkill(LevelMap& map, SkillKind skill) {
    // A hero that has died with the boss comes back first, or its respawn would restart the level under the
    // card.
    while (!map.player)
        co_await map.wait(100ms);

    Game& game = map.game;
    map.pauseGame();
    auto& card = map.addOverlay(std::make_unique<GainSkillPopup>(game, skill));
    card.show();
    co_await card.onContinue;
    // Touch stays off until the card is hidden and the skill is stored, so that no tap falls in
    // between.
    game.toolkit.setDisableTouch(true, "skill card closing");
    co_await until([&](Callback done) { card.hide(done); });
    game.userData.addSkill(skill);
    game.toolkit.setDisableTouch(false, "skill card closed");
}

Task revealReward(LevelMap& map, Vec2 spot, Achievement achievement) {
    // Ends the pause that presentSkill began; without a skill it runs all the same.
    map.resumeGame();
    Entity& item = *map.tableItems.front();
    item.show();
    item.alpha = 0;
    item.setPosition(spot);

    QuestSlot& slot = *map.tableQuestItem.at(item.name);
    slot.isVisible = true;
    slot.transitionFrom({.alpha = 0, .time = 1s});

    map.game.progress.achievements.checkAchievement(achievement);
    item.playSound("u40");
    ParticleComponents& particles = map.game.effects.particles;
    particles.createEffect(EffectKind::GIFT_APPEAR, spot);
    co_await item.transitionTo({.alpha = 1, .time = 1s, .delay = 750ms});
    particles.createEffect(EffectKind::ITEM_EFFECT_NAME, spot, {.scale = 3, .loop = true});
    co_await item.wait(1s);
    // Comes last, about 2.75 s after the fade is set up: 750 ms of delay, 1 s of fading and 1 s of
    // waiting.
    item.setBodyActive(true);
}

} // namespace

Task giveReward(LevelMap& map, BossReward reward, Vec2 spot) {
    co_await map.wait(500ms);
    if (reward.skill)
        co_await presentSkill(map, *reward.skill);
    // Not awaited, so giveReward ends without waiting for the item's fade.
    revealReward(map, spot, reward.achievement);
}

} // namespace kipzo
