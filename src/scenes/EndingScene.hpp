#pragma once

#include "engine/Scenes.hpp"

namespace kipzo {

class Button;
class Game;
class SpineObject;

/// Celebrates the finished game. Both of its buttons lead to the main menu, one by way of the store.
class EndingScene : public Scene {
public:
    explicit EndingScene(Game& game);

private:
    void create() override;
    void didShow() override;
    void didHide() override;

    SpineObject& addFilm(const std::string& skeleton, bool once);
    Task celebrate();
    Task showButton(std::string_view frameName, float offset, Callback action);
    void leave(std::string_view how, std::string_view sound);

    Game& game_;
};

} // namespace kipzo
