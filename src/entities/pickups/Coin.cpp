/*
 * Pays out a star by its worth, which also selects the achievement and the size of the sparkle.
 */
#include "entities/pickups/Coin.hpp"

#include "level/Bodies.hpp"
#include "level/LevelMap.hpp"
#include "level/LifeBar.hpp"

namespace kipzo {

Coin::Coin(LevelMap& levelMap, const LevelNode& node)
    : BasicItem(levelMap, node, EntityKind::Coin),
      amount(static_cast<int>(node.extraDatas.number("amount").value_or(1))) {}

Coin::Coin(LevelMap& levelMap, Vec2 place, int worth)
    : BasicItem(levelMap, droppedNode(place, worth == redAmount ? "star3_anim" : "star2_anim"),
                EntityKind::Coin),
      amount(worth) {
    // A dropped node carries neither level data nor physics, so the sound and the body are set
    // here.
    sfx = "s15";
    addCircleBody(*this, 20 * mapScale, PhysicFilterData::Item, BodyType::Static);
}

void Coin::collisionWithPlayer(Player&) {
    using enum Achievement;
    playSfx();
    game.progress.achievements.checkAchievement(STARTS_WORLD);
    // Worth 1 and 3 have their own achievements; any other amount counts as red.
    game.progress.achievements.checkAchievement(amount == 1            ? TWINKLE_TWINKLE
                                                : amount == blueAmount ? BLUE_ORBEL
                                                                       : RED_STAR_CLUSTER);
    game.userData.getMana(amount);
    sparkle(amount == redAmount ? 3 : 1.8f);
    // Only the body goes: the coin itself is still needed by the life bar, which is handed a
    // pointer to it.
    removeBody();
    map.lifeBar->addCoin(amount, this);
}

} // namespace kipzo
