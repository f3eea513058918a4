#pragma once

#include "progress/Areas.hpp"
#include "toolkit/Gui.hpp"

namespace kipzo {

class Game;
class Sprite;

/// Holds the world map's atlases, before the map's layouts are read from them.
struct WithWorldAtlases {
    std::shared_ptr<const void> worldAtlases;
};

/// The painted island with its landmarks and paths, which the travel between stages and the level select both
/// show. Its coordinates are those of the content area: at the origin of a scene it fills the screen.
class WorldMap : private WithWorldAtlases, public Group {
public:
    static constexpr Millis zoomTime = 1000ms;

    explicit WorldMap(Game& game);

    /// What is zoomed. Whatever belongs on the island goes in here.
    Gui& gui;
    /// The dots and stops; inside `gui`, and hidden at first.
    Gui& pathGui;

    /// The region that fills the screen, or is about to.
    std::optional<Region> currentRegion() const { return currentRegion_; }
    Rect regionHolder(Region region) const;

    /// Both end at once when they are not animated. Zooming in does nothing while a region is zoomed; zooming
    /// out hides the paths.
    Task zoomInRegion(Region region, bool isAnimated = true);
    Task zoomOutRegion(bool isAnimated = true);

    /// A running animation of the map's atlas, at the map's scale.
    std::unique_ptr<Sprite> newAnimation(std::string_view key) const;

protected:
    Game& game_;

private:
    void addLandmarks();

    std::optional<Region> currentRegion_;
};

/// The objects of a layout named `stop` + "_dot1", "_dot2" and so on, followed by `stop` + "_icon".
std::vector<DisplayObject*> pathTo(const Gui& layout, std::string_view stop);

/// The lettering of an area, with the number of any stage but the first beside it.
std::unique_ptr<Group> newStageLabel(Game& game, std::string_view word, int index);

/// Mirrors a figure unless the point lies to its right.
void faceTowards(DisplayObject& figure, Vec2 point);

/// Takes a figure to each of its siblings in turn, facing the way it goes.
Task walkAlong(DisplayObject& figure, std::vector<DisplayObject*> points, Millis stepTime);

} // namespace kipzo
