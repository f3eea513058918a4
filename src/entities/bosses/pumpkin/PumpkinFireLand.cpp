/*
 * Plays the flames over a body that hurts, and fades them out after four seconds.
 */
#include "entities/bosses/pumpkin/PumpkinFireLand.hpp"

#include "engine/Sprite.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

PumpkinFireLand::PumpkinFireLand(LevelMap& levelMap, Vec2 place, Vec2 size)
    : Entity(levelMap, EntityKind::EnemyFire) {
    insert(game.textures.getAnimation("pumpkin_fire_land_anim")).play();
    setPosition(place);
    scale(size.x, size.y);
    dam = 50;

    // The box keeps the lower part of the picture: with a height of 100 it runs from -10 to 50.
    // `xScale` may be negative, hence `abs`.
    Rect embers = Rect::around({}, {width() * std::abs(xScale), height() * yScale});
    embers.top = -0.1f * embers.height();
    addBody({.elements = {BodyElement::box(embers)}, .filter = PhysicFilterData::Enemy});
    transitionTo({.alpha = 0, .time = 1s, .delay = 4s}).then([this] { needRemove = true; });
}

} // namespace kipzo
