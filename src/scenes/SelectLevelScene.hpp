#pragma once

#include "engine/Scenes.hpp"
#include "progress/Areas.hpp"

namespace kipzo {

class Button;
class Game;
class Widget;
class WorldMap;

/// The cleared world map of a completed game. The player zooms into a region and picks an area to play again.
class SelectLevelScene : public Scene {
public:
    explicit SelectLevelScene(Game& game);

    /// Whether it offers the area to be played again.
    static bool isSelectable(const Area& area);

    /// Zooms out of a region, or returns to the main menu.
    void onPressBack(bool isSuspend) override;

private:
    struct RegionView {
        /// The dots and stops, in the order in which they appear.
        std::vector<DisplayObject*> path;
        Ref<Widget> glass;
    };

    void create() override;
    void didShow() override;
    void didHide() override;

    void createIconButtons();
    Button& createIconButton(DisplayObject& icon, std::string_view areaName);
    void createRegionButton(Region region);
    void createBackButton();
    RegionView& viewOf(Region region) { return regions_.at(static_cast<std::size_t>(region)); }

    Task enter();
    Task zoomInRegion(Region region);
    Task zoomOutRegion();
    Task showPath(Region region);
    void gotoMap(std::string_view areaName);

    Game& game_;
    Ref<WorldMap> map_;
    Ref<Button> btnBack_;
    std::array<RegionView, 3> regions_;
};

} // namespace kipzo
