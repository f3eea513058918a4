/*
 * Readies the scorpion's arena before the spawn, with its sand and four minions, and sets the boss
 * swimming after it. `attackBoss` then adds thunder strikes, one at a time.
 */
#include "scenes/bosses/ScorpionBossScene.hpp"

#include "engine/Image.hpp"
#include "entities/bosses/scorpion/ScorpionBoss.hpp"
#include "entities/bosses/scorpion/ScorpionMinionEnemy.hpp"
#include "entities/bosses/scorpion/ScorpionMinionEnemy2.hpp"
#include "entities/bosses/scorpion/ThunderStrike.hpp"

namespace kipzo {

namespace {

constexpr float sandTop = -45;

} // namespace

void ScorpionBossScene::wire(LevelMap& map) {
    boss_ = map.require<ScorpionBoss>("boss");
    // `initY` takes the height after the shift by 10, not the one from the map.
    boss_->initY = boss_->y += 10;

    Image& sand = map.insert(game.textures.getSprite("sand_ground.png"));
    // Stretches the sand across the screen: a sprite 500 wide on a screen 1000 wide is doubled, in
    // height as well.
    sand.setScale(game.screen.actualWidth / sand.width());
    sand.anchorY = 0;
    sand.y = sandTop;

    boss_->initTwoDillos(map.require<ScorpionMinionEnemy>("dillo1"),
                         map.require<ScorpionMinionEnemy>("dillo2"));
    boss_->initTwoSuperDillos(map.require<ScorpionMinionEnemy2>("sDillo1"),
                              map.require<ScorpionMinionEnemy2>("sDillo2"));
}

void ScorpionBossScene::afterSpawn(LevelMap&) {
    boss_->startSwim();
}

void ScorpionBossScene::attackBoss() {
    // The boss is tested for presence before its `hp` is read.
    if (!strike_ && boss_ && boss_->hp > 0)
        strike_ = currentMap->insert(std::make_unique<ThunderStrike>(*boss_));
}

} // namespace kipzo
