#pragma once

#include "popups/DriftingCloud.hpp"
#include "popups/WorldMap.hpp"

namespace kipzo {

class SpineStates;

/// The world map of a journey under way, with fog over the regions not yet reached. One serves a single
/// travel before a stage, or the pause menu's map:
///
///     preview.transCloud(true);
///     preview.createPath(record.preMap, record.currentMap);
///     co_await preview.initMark();
class WorldPreview : public WorldMap {
public:
    enum class Travel {
        /// From the sky to the tutorial.
        FlyIn,
        /// Into a region whose fog lifts.
        Unlock,
        /// To the next area, along dots that appear one by one.
        Reveal,
        /// To a later stage of an area, shown on its scroll.
        AreaPath,
        /// A leap on the spot.
        Bounce
    };

    explicit WorldPreview(Game& game);

    /// The travelling hero and the name of the destination, from `createPath` on.
    Ref<SpineStates> anim;
    Ref<Group> label;
    /// The hero's head, from `createMark` on.
    Ref<DisplayObject> mark;

    /// Starts or stops the drifting clouds.
    void transCloud(bool isOn);

    /// Chooses the travel between two stages and sets the map up for it. This is also what loads the atlases
    /// of the new stage's area and unloads those of the old.
    Travel createPath(const MapRecord& pre, const MapRecord& cur);
    /// Plays that travel. Throws before `createPath`.
    Task initMark();

    /// Marks a stage and zooms in on its region, blocking touch meanwhile.
    Task createMark(MapRecord map);

private:
    Vec2 holderOf(std::string_view areaName) const;
    Group& createLabel(const MapRecord& map, Vec2 place);
    void createHero(Vec2 from, Vec2 to);
    Travel chooseTravel();

    /// Clears the fog of every region that a trip shows to be reached. True when the trip itself opens its
    /// region, whose fog is then left for `effectUnlock`.
    bool checkCloud(std::string_view from, std::string_view to);
    DisplayObject& fogOf(Region region) const;
    /// Shows the paths, and of this area's region only what leads up to the area.
    void checkPathIconsAndDots(std::string_view areaName);

    Task flyIn();
    Task reveal();
    Task showAreaPath();
    Task bounce();
    Task effectUnlock();
    Task liftFog(Region region);
    Task pulse(DisplayObject& glow);
    Task land();

    std::array<DriftingCloud, 2> clouds_;
    Connection updateCloud_;
    MapRecord from_;
    MapRecord to_;
    std::optional<Travel> travel_;
};

} // namespace kipzo
