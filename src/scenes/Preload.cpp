#include "scenes/Preload.hpp"

#include "level/LevelNode.hpp"
#include "popups/Game.hpp"
#include "toolkit/SoundNames.hpp"

namespace kipzo {

void loadResource(Game& game) {
    for (const std::string& name : soundEffectNames())
        game.sounds.loadSound(name);
    for (const std::string& name : musicNames())
        game.sounds.loadStream(name);
    game.effects.spines.setDefaultScale(1 / mapScale);
    // The world map's atlases are the largest of all: the map loads them while it shows.
    constexpr std::string_view common[]{"commonTexture0", "commonTexture1", "commonTextureWithAnim"};
    game.textures.loadAtlases(common);
}

} // namespace kipzo
