/*
 * Builds the services in the order of their members and puts two groups behind the rest of the
 * stage.
 */
#include "popups/Game.hpp"

namespace kipzo {

Game::Game(Engine& gameEngine, const OutsideServices& services)
    : engine(gameEngine), toolkit(engine), effects(toolkit), progress(toolkit, services), iris(toolkit),
      rateReminder(toolkit, services), screen(engine.screen), textures(toolkit.textures),
      sounds(toolkit.sounds), userData(progress.userData), worldLayer_(engine.stage.add<Group>()),
      secondLayer_(engine.stage.add<Group>()) {
    // The second call puts its own group behind this one, so the order matters.
    worldLayer_.toBack();
    secondLayer_.toBack();
}

} // namespace kipzo
