/*
 * Makes the hero's bounces weaker with each landing.
 */
#include "entities/platforms/QuicksandPlatform.hpp"

#include "level/hero/Player.hpp"

namespace kipzo {

QuicksandPlatform::QuicksandPlatform(LevelMap& levelMap, const LevelNode& node) : Platform(levelMap, node) {
    // Keeps Platform::collision() from adding a second bounce; it still gives the sound and the
    // dust.
    haveJumpEffect = true;
}

void QuicksandPlatform::collision(const Contact& contact) {
    if (Player* hero = landedHero(contact); hero && !hero->isInSkill()) {
        // From full strength, landings in a row give 0.8, 0.64, 0.51 and so on, but never less
        // than 0.2 of vyMax.
        hero->currentVyMax = std::max(0.8f * hero->currentVyMax, 0.2f * Player::vyMax);
        hero->jump({.special = true});
    }
    Platform::collision(contact);
}

} // namespace kipzo
