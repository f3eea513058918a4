#include "app/SceneTable.hpp"

#include "popups/SceneNames.hpp"
#include "scenes/IngameScene.hpp"
#include "scenes/SelectLevelScene.hpp"
#include "scenes/TutorialScene.hpp"

namespace kipzo {

namespace {

template <class T>
void add(Game& game, std::string_view name) {
    game.engine.scenes.add(std::string(name), [&game] { return std::make_unique<T>(game); });
}

} // namespace

void addScenes(Game& game) {
    add<SelectLevelScene>(game, sceneName::selectLevel);
    add<IngameScene>(game, sceneName::ingame);
    add<TutorialScene>(game, sceneName::tutorial);
}

} // namespace kipzo
