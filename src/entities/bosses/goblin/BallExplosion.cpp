/*
 * Shows a fireball that grows for 250 ms and fades for 500 ms. Its body is there at full size from
 * the start and is switched off once the growing ends, so the fading picture touches nothing.
 */
#include "entities/bosses/goblin/BallExplosion.hpp"

#include "engine/Shapes.hpp"

namespace kipzo {

namespace {

constexpr Color core{1, 0.93f, 0.55f, 0.9f};
constexpr Color rim{1, 0.45f, 0.15f};

} // namespace

BallExplosion::BallExplosion(LevelMap& levelMap, Kind kind, Vec2 place, float size)
    : Entity(levelMap, EntityKind::Explosion) {
    setPosition(place);
    dam = kind.dam;
    // A mirrored thrower has a negative scale: 150 at -0.5 gives 75.
    const float radius = kind.radius * std::abs(size);
    auto& fireball = add<Circle>(radius, core);
    fireball.strokeColor = rim;
    fireball.strokeWidth = radius / 8;
    addCircleBody(*this, radius, PhysicFilterData::Explosion, BodyType::Static);
    burst(fireball);
}

Task BallExplosion::burst(DisplayObject& fireball) {
    co_await fireball.transitionFrom({.scale = 0.01f, .time = 250ms});
    setBodyActive(false);
    co_await fireball.transitionTo({.alpha = 0.1f, .time = 500ms});
    remove();
}

} // namespace kipzo
