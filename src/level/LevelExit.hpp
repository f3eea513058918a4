#pragma once

#include "level/LevelMap.hpp"

/// The steps that the ways out of a level share: portals, quest givers and the last quest item.
namespace kipzo::levelExit {

/// Throws, for the build to fail, unless the key is a stage of the game or the end of the journey.
void checkDestination(const std::optional<std::string>& nextMap);

/// For a hero that has lost no health, unless the stage left was a safe one.
void checkFlawlessVictory(LevelMap& map, std::string_view nextMap);

/// Writes the HUD's lives and stars into the record. Does not save.
void carryProgress(LevelMap& map);

/// Carries the progress, makes the map the record's current one, and saves.
void recordNextMap(LevelMap& map, std::string_view nextMap);

/// Shows the rate reminder and ends when it has hidden. Ask `checkShowRate` first.
Task remindToRate(LevelMap& map);

/// Where an iris closes: on the hero, or on the middle of the screen when there is none.
Vec2 irisPoint(const LevelMap& map);

/// Loads the world map's atlases before the iris closes on a way to the level select, which shows them.
void holdWorldAtlases(LevelMap& map);

/// Closes the iris on the hero and, if allowed, shows an interstitial.
Task closeLevel(LevelMap& map, bool allowsAdvert);

/// Carries the progress, saves, and goes to that scene. The map is gone afterwards.
void leaveForScene(LevelMap& map, std::string_view scene);

/// Whether the player of a completed game is leaving the area that is being replayed.
bool endsReplay(LevelMap& map, std::string_view nextMap);

/// Goes on to the next map: in this scene, in the scene that runs it, or to the level select at the end of a
/// replay. The map is gone afterwards.
void route(LevelMap& map, std::string nextMap);

} // namespace kipzo::levelExit
