/*
 * Builds a glittering pickup, either from a level node or at a drop point, and pays out its amount
 * on the hero's touch. The same amount goes to the life bar and to the mana in the user data.
 */
#include "entities/pickups/PotionItem.hpp"

#include "level/Bodies.hpp"
#include "level/LevelMap.hpp"
#include "level/LifeBar.hpp"

namespace kipzo {

namespace {

/// All potions share one glitter, which shows on the newest.
constexpr const char* glitterSuffix = "100";

} // namespace

PotionItem::PotionItem(LevelMap& levelMap, const LevelNode& node)
    : BasicItem(levelMap, node, EntityKind::PotionItem),
      amount(static_cast<int>(node.extraDatas.number("amount").value_or(usualAmount))) {
    rotation = 30;
    // The effect loops, so it lasts until collisionWithPlayer() stops it under the same suffix.
    game.effects.particles.createEffect(EffectKind::ITEM_EFFECT_NAME, {x + 5, y - 10},
                                        {.scale = 2, .loop = true, .suffix = glitterSuffix});
}

PotionItem::PotionItem(LevelMap& levelMap, Vec2 place, int strength)
    : PotionItem(levelMap, droppedNode(place, "potion_anim", mapScale)) {
    // Must follow the delegated constructor, which has already filled amount from the node's data
    // or from usualAmount.
    amount = strength;
    addBoxBody(*this, PhysicFilterData::Item, BodyType::Static);
}

void PotionItem::collisionWithPlayer(Player&) {
    game.progress.achievements.checkAchievement(Achievement::LOLLIPOP_ADDICTED);
    game.effects.particles.stopEffect(EffectKind::ITEM_EFFECT_NAME, glitterSuffix);
    sparkle();
    map.lifeBar->changeLife(amount);
    game.userData.getMana(amount);
    playSound("u27");
    remove();
}

} // namespace kipzo
