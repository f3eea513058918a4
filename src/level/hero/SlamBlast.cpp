/*
 * Puts a circular explosion below the given position, which deals Player::superDam and removes
 * itself after 800 ms; the height and the reach follow mapScale, the drawing's scale does not.
 */
#include "level/hero/SlamBlast.hpp"

#include "effects/SpineObject.hpp"
#include "level/Bodies.hpp"
#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

SlamBlast::SlamBlast(LevelMap& levelMap, Vec2 heroPosition) : Entity(levelMap, EntityKind::Explosion) {
    setPosition(heroPosition + Vec2{0, 120 * mapScale});
    setScale(1.25f);
    dam = Player::superDam;
    insert(map.makeSpine("kipzo_slamfx_spine")).play(true);
    addCircleBody(*this, 350 * mapScale, PhysicFilterData::Explosion);
    addTimer(800ms, [this] { remove(); });
}

} // namespace kipzo
