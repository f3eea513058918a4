/*
 * Starts checkFire on a fixed beat, 4 s unless the level says otherwise; each run shows the throw,
 * looses the pumpkin at 900 ms and goes back to its normal state at 2 s.
 */
#include "entities/enemies/CatapultEnemy.hpp"

#include "entities/enemies/CatapultEnemyFire.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

constexpr float screensOfHearing = 1.2f;

} // namespace

CatapultEnemy::CatapultEnemy(LevelMap& levelMap, const LevelNode& node) : Enemy(levelMap, node) {
    dam = 35;
    haveSpear = true;
    every(node.extraDatas.seconds("timeAttack").value_or(4s), [this] { checkFire(); });
}

Task CatapultEnemy::checkFire() {
    showState("attack", true);
    // Distance silences the sound alone; the throw goes on.
    if (isHeroWithin(screensOfHearing * engine().screen.actualWidth))
        playSound("m11");
    after(2s, [this] { showState("normal"); });
    co_await wait(900ms);
    // -50 and -130 degrees mirror each other: up to the right and up to the left.
    map.spawn<CatapultEnemyFire>(position() + Vec2{30 * facing(), -125} * mapScale,
                                 facing() > 0 ? -50.f : -130.f, Vec2{xScale, yScale});
}

} // namespace kipzo
