#pragma once

#include "playtest/pilot/Glance.hpp"

namespace kipzo::pilot {

// What the HUD and the level's buttons show over the level, and what they hide of it.

/// The arrows that the HUD shows at the edges of the screen, towards what lies ahead.
std::vector<float> arrowsOn(const LevelMap& map);
/// The part of the health that the life bar's fill shows.
std::optional<float> healthShownOn(const LevelMap& map);
/// Whether a dialog is drawn over the level.
bool isDialogOn(const LevelMap& map);
/// The quest slots that the HUD shows: the picture in each, what its counter reads, and its tick.
std::vector<SlotSight> slotsOn(const LevelMap& map);
/// The file of the skeleton that a thing shows now, if it is drawn with one.
std::string pictureOf(DisplayObject& object);

/// Where the HUD and the level's buttons are drawn opaque over the level, in the level's coordinates.
std::vector<Rect> coverOn(const LevelMap& map);
/// The box of what shows of a box around the covers that lie over it; nothing if they cover it whole.
std::optional<Rect> uncoveredPart(const Rect& box, const std::vector<Rect>& covers);
/// Leaves out of a sighting what lies wholly under a cover, and keeps of the rest the box of what shows.
void hideUnder(Sighting& sighting, const std::vector<Rect>& covers, std::optional<Rect> heroBox);

} // namespace kipzo::pilot
