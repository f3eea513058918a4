/*
 * Sets each volume to 1 or 0 from the player's two switches.
 */
#include "popups/Volumes.hpp"

#include "popups/Game.hpp"

namespace kipzo {

void applyVolumes(Game& game) {
    const PlayerSettings& setting = game.userData.getData().setting;
    game.sounds.changeBackgroundVolume(setting.bgm ? 1 : 0);
    game.sounds.changeEffectVolume(setting.sfx ? 1 : 0);
}

} // namespace kipzo
