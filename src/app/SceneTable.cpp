/*
 * Registers a factory for each scene under its name, so that a scene object is built when the
 * scene manager calls the factory and not at start-up.
 */
#include "app/SceneTable.hpp"

#include "popups/SceneNames.hpp"
#include "scenes/EndingScene.hpp"
#include "scenes/IngameScene.hpp"
#include "scenes/IntroScene.hpp"
#include "scenes/LoadingScene.hpp"
#include "scenes/MainmenuScene.hpp"
#include "scenes/OutroScene.hpp"
#include "scenes/SelectLevelScene.hpp"
#include "scenes/TutorialScene.hpp"
#include "scenes/bosses/GiantFrogBossScene.hpp"
#include "scenes/bosses/GoblinBossScene.hpp"
#include "scenes/bosses/PumpkinBossScene.hpp"
#include "scenes/bosses/ScorpionBossScene.hpp"

namespace kipzo {

namespace {

template <class T>
void add(Game& game, std::string_view name) {
    // The name is copied into a string of its own, but the game is captured by reference, so it
    // must outlive the registered factories. T needs a constructor that takes a Game.
    game.engine.scenes.add(std::string(name), [&game] { return std::make_unique<T>(game); });
}

} // namespace

// A scene missing from this list can't be opened by name. App::start relies on the loading entry.
void addScenes(Game& game) {
    add<LoadingScene>(game, sceneName::loading);
    add<IntroScene>(game, sceneName::intro);
    add<MainmenuScene>(game, sceneName::mainMenu);
    add<OutroScene>(game, sceneName::outro);
    add<EndingScene>(game, sceneName::ending);
    add<SelectLevelScene>(game, sceneName::selectLevel);
    add<IngameScene>(game, sceneName::ingame);
    add<TutorialScene>(game, sceneName::tutorial);
    add<GiantFrogBossScene>(game, sceneName::giantFrogBoss);
    add<PumpkinBossScene>(game, sceneName::pumpkinBoss);
    add<ScorpionBossScene>(game, sceneName::scorpionBoss);
    add<GoblinBossScene>(game, sceneName::goblinBoss);
}

} // namespace kipzo
