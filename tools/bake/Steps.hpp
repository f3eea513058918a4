#pragma once

#include "bake/Art.hpp"
#include "bake/Bakery.hpp"

namespace kipzo::bake {

/// Renders every drawing, and adds those pictures that are plain images.
std::vector<Picture> bakeDrawings(Bakery& bakery);
/// The atlases' images and frame tables.
void bakeAtlases(Bakery& bakery, const Art& art);
/// The effects and the tunes.
void bakeSounds(Bakery& bakery);
/// The atlases' animation tables.
void bakeAnimations(Bakery& bakery, Art& art);

/// The steps whose results other sources name.
Art bakeArt(Bakery& bakery);
/// Every step, and the delivery.
void bakeAll(Bakery& bakery);

} // namespace kipzo::bake
