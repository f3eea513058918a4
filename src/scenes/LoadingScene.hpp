#pragma once

#include "engine/Scenes.hpp"

namespace kipzo {

class Game;
class SpineObject;

/// The first scene of every launch: the maker's logo, then the preload. It leads to the intro on a first
/// install, and otherwise past the start-up advert to the main menu.
class LoadingScene : public Scene {
public:
    explicit LoadingScene(Game& game);

private:
    void create() override;
    void didShow() override;
    void didHide() override;

    void gotoMain();
    void welcomeNewPlayer();
    Task welcomeBack();

    Game& game_;
    Ref<SpineObject> logo_;
};

} // namespace kipzo
