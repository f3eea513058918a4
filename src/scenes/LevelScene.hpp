#pragma once

#include "level/LevelMap.hpp"

namespace kipzo {

class ActionButton;
class ControlButtons;
class IngamePausePopup;
class MapIngamePopup;

/// The frame of every scene that runs a level: the physics world, the build and its failure, the HUD, the
/// pause button with its popups, and the game over.
class LevelScene : public Scene, public LevelHost {
public:
    explicit LevelScene(Game& theGame) : Scene(theGame.engine), game(theGame) {}

    /// Empty during a build.
    Ref<LevelMap> currentMap;
    Ref<ActionButton> btnOption;
    Ref<IngamePausePopup> ingamePopup;
    /// Empty in a scene that has no hold buttons.
    Ref<ControlButtons> groupControlButtons;

    void onPressBack(bool isSuspend) override;

    void gotoNextQuest(std::string mapKey) override;
    void highlightPinwheelButton() override {}
    void checkSkillButtons() override {}
    void prepareRespawn(Callback onReady) override;

protected:
    /// Builds the map that the scene starts and replays with: by default the record's, with its lives and
    /// stars.
    virtual void loadGameData(bool isReplay);
    /// Without lives, a map that is already built hands on its lives and stars.
    void createMap(const std::string& mapKey, std::optional<int> lives, int stars);

    virtual std::unique_ptr<LevelMap> newMap() { return std::make_unique<LevelMap>(game, *this); }
    /// The map is built and has its HUD. An Error from either of these fails the build.
    virtual void beforeSpawn(LevelMap&) {}
    virtual void afterSpawn(LevelMap&) {}

    /// Shows the holders of the quest slots; an arena leaves that to its boss.
    void showQuestSlots(LevelMap& map);
    void pause();

    void create() override;
    void willHide() override;

    Game& game;

private:
    void onBuilt(std::optional<int> lives, int stars);
    void failBuild(const std::string& file, const std::string& fault);
    void removeMap();
    void createPauseButton();
    void createPausePopup();
    void closePausePopup(Callback onHidden);
    void showMapPopup();
    Task showHelp();
    void gameOver();
    void cancelDelayedSteps();

    /// The map that is being built, or the current one.
    Ref<LevelMap> map_;
    Ref<MapIngamePopup> mapPopup_;
};

} // namespace kipzo
