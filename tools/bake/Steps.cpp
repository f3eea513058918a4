/*
 * Runs the bake steps in order, drawings first, because animations and rigs add to that art and
 * atlases, stages and layouts read it.
 */
#include "bake/Steps.hpp"

namespace kipzo::bake {

Art bakeArt(Bakery& bakery) {
    Art art{.pictures = bakeDrawings(bakery)};
    bakeAnimations(bakery, art);
    bakeRigs(bakery, art);
    return art;
}

void bakeAll(Bakery& bakery) {
    const Art art = bakeArt(bakery);
    bakeAtlases(bakery, art);
    bakeStages(bakery, art);
    bakeLayouts(bakery, art);
    bakeDialogs(bakery);
    bakeCopies(bakery);
    bakeSounds(bakery);
    bakery.deliver();
}

} // namespace kipzo::bake
