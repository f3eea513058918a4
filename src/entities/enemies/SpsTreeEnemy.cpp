/*
 * Fires a volley whenever the hero is near and high enough, with `timer` serving as both attack
 * and reload. It never moves.
 */
#include "entities/enemies/SpsTreeEnemy.hpp"

#include "entities/enemies/TreeFireTwo.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

constexpr float firingRange = 500 * mapScale;
constexpr float lowestElevation = 30;
// Steps of 12, evenly spread about 90.
constexpr float fanAngles[] = {60, 72, 84, 96, 108, 120};

} // namespace

void SpsTreeEnemy::update(float, Millis) {
    const auto offset = toHero();
    if (isDisabled || timer.isRunning() || !offset)
        return;
    // Up is negative y, hence the sign, and the absolute x treats both sides alike. A hero at
    // (-100, -100) stands at 45 degrees and is fired at; one at (200, -100) is at about 27 and is
    // not.
    const float elevation = toDegrees(std::atan2(-offset->y, std::abs(offset->x)));
    if (offset->length() < firingRange && elevation > lowestElevation)
        timer = attack();
}

Task SpsTreeEnemy::attack() {
    showState("attack", true);
    for (const float angle : fanAngles)
        map.spawn<TreeFireTwo>(Vec2{x, y - 40 * mapScale}, angle, Vec2{xScale, yScale});
    co_await wait(500ms);
    showState("normal");
    // Keeps `timer` running, and so holds back the next volley until 2.5 seconds after this one.
    co_await wait(2s);
}

void SpsTreeEnemy::onAttacked(Entity& attacker) {
    showState("onAttacked", true);
    if (takeHit(attacker))
        onDeath();
}

} // namespace kipzo
