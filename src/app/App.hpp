#pragma once

#include "popups/Game.hpp"

namespace kipzo {

/// The running game: start-up, and the rules for the back key and for being suspended.
class App : public Owner {
public:
    App(Engine& engine, const OutsideServices& services);
    ~App() override;

    Game game;

    /// Opens the first scene.
    void start();

    void ExitApp() { game.engine.system.requestExit(); }

private:
    bool onKey(const KeyEvent& key);
    void onSystemEvent(SystemEvent event);
    void goImmersive();
};

} // namespace kipzo
