/*
 * Sets up a spinning shot under gravity and, when hasStruck accepts a contact, bursts it and marks
 * it for removal, with an extra sound if it met the hero.
 */
#include "entities/enemies/CatapultEnemyFire.hpp"

namespace kipzo {

// At -50 degrees it starts upwards at about 613, which a gravity of 750 uses up in about 0.8 s.
CatapultEnemyFire::CatapultEnemyFire(LevelMap& levelMap, Vec2 start, float angle, Vec2 scales)
    : EnemyShot(levelMap, {.picture = "pump_kin_bullet.png",
                           .position = start,
                           .scale = scales,
                           .velocity = velocityAt(angle, 800 * mapScale),
                           .gravity = 750 * mapScale,
                           .spin = 300}) {}

void CatapultEnemyFire::collision(const Contact& contact) {
    if (!hasStruck(contact))
        return;
    if (heroMet(contact))
        playSound("m12");
    isDisabled = true;
    showBurst(1.5f);
    needRemove = true;
}

} // namespace kipzo
