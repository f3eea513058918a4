#pragma once

#include "engine/Scenes.hpp"

namespace kipzo {

class Button;
class Game;
class IngamePausePopup;
class Widget;

/// The hub of the game: the title over the land that the player has reached, and the buttons that lead on.
class MainmenuScene : public Scene {
public:
    explicit MainmenuScene(Game& game);

    /// Asks whether to quit.
    void onPressBack(bool isSuspend) override;

private:
    void create() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    Task enter();
    void showTitle(std::string_view stateName);
    void activeSnow(bool on);
    void createButtons();
    void attachActions();

    Task play();
    void showOptions();
    void signIn(bool silent);
    Task showAchievementsButton();
    void quit();

    Game& game_;
    Ref<Widget> bigTitle_;
    Ref<Button> btnPlay_;
    Ref<Button> btnSetting_;
    Ref<Button> btnIntro_;
    /// These two share a place, and one of them is hidden.
    Ref<Button> btnAchieve_;
    Ref<Button> btnGPlus_;
    Ref<IngamePausePopup> optionPopup_;
    std::shared_ptr<const void> worldAtlases_;
    bool isActivatingSnow_ = false;
};

} // namespace kipzo
