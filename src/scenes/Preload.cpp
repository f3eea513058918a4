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
    for (const char* atlas : {"commonTexture0", "commonTexture1", "commonTextureWithAnim", "worldPreview0",
                              "worldPreview1", "worldPreview2"})
        game.textures.loadAtlas(atlas);
}

} // namespace kipzo
