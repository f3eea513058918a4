#pragma once

#include "bake/Art.hpp"
#include "bake/Bakery.hpp"

namespace kipzo::bake {

class Prefabs;

/// Renders every drawing, and adds those pictures that are plain images.
std::vector<Picture> bakeDrawings(Bakery& bakery);
/// The atlases' images and frame tables.
void bakeAtlases(Bakery& bakery, const Art& art);
/// The effects and the tunes.
void bakeSounds(Bakery& bakery);
/// The atlases' animation tables.
void bakeAnimations(Bakery& bakery, Art& art);
void bakeRigs(Bakery& bakery, Art& art);
Prefabs readPrefabs(Bakery& bakery);
void bakeStages(Bakery& bakery, const Art& art);
void bakeLayouts(Bakery& bakery, const Art& art);
void bakeDialogs(Bakery& bakery);
/// The files that the game reads as they are, and its font.
void bakeCopies(Bakery& bakery);

/// The steps whose results other sources name.
Art bakeArt(Bakery& bakery);
/// Every step, and the delivery.
void bakeAll(Bakery& bakery);

} // namespace kipzo::bake
