/*
 * Fits the frog's ledge to the screen width and hands the boss its two minions.
 */
#include "scenes/bosses/GiantFrogBossScene.hpp"

#include "entities/bosses/frog/FrogMinionEnemy.hpp"
#include "entities/bosses/frog/GiantFrogBoss.hpp"

namespace kipzo {

void GiantFrogBossScene::wire(LevelMap& map) {
    auto& boss = map.require<GiantFrogBoss>("boss");
    Entity& ledge = map.require("boss_platform");
    // On a screen 1000 wide, a ledge 200 wide at 300 shifts by 500 - 120 - 300 = 80, to 380. The
    // boss moves equally and so keeps its place on it.
    const float shift = game.screen.actualWidth / 2 - 0.6f * ledge.contentWidth() - ledge.x;
    ledge.x += shift;
    boss.initX = boss.x += shift;
    boss.initTwoFrogs(map.require<FrogMinionEnemy>("frog1"), map.require<FrogMinionEnemy>("frog2"));
}

} // namespace kipzo
