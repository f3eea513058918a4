/*
 * Keeps the hero's cloud, magnet and shield at its side. Each step `update` calls `follow`, which
 * a kind may override, and once the hero is gone it sets `needRemove` instead.
 */
#include "level/hero/Followers.hpp"

#include "engine/Shapes.hpp"
#include "level/BkgPoint.hpp"
#include "level/Bodies.hpp"

namespace kipzo {

namespace {

constexpr float circleAlpha = 0.7f;
constexpr Millis cloudFadeTime = 500ms;

} // namespace

Follower::Follower(LevelMap& levelMap, EntityKind kind, Player& hero) : Entity(levelMap, kind), player(hero) {
    setPosition(hero.position());
}

void Follower::update(float, Millis) {
    if (player)
        follow();
    else
        needRemove = true;
}

PlayerCloud::PlayerCloud(LevelMap& levelMap, Player& hero)
    : Follower(levelMap, EntityKind::PlayerCloud, hero) {
    add<Rectangle>(Size{300 * mapScale, 60 * mapScale});
    // Set once, since the cloud's `follow` copies only x.
    y = map.bkgPoint->y - 10 * mapScale;
    // The item filter lets the cloud touch only bodies of the hero's category.
    addBoxBody(*this, PhysicFilterData::Item);
    transitionFrom({.alpha = 0, .time = cloudFadeTime});
    game.toolkit.effect.elasticZoom(*this, 150ms);
}

void PlayerCloud::removeCloud() {
    // The cloud goes on following until the fade has ended; only then is it marked for removal.
    transitionTo({.alpha = 0, .time = cloudFadeTime}).then([this] { needRemove = true; });
}

PlayerMagnet::PlayerMagnet(LevelMap& levelMap, Player& hero, float radius)
    : Follower(levelMap, EntityKind::PlayerMagnet, hero) {
    add<Circle>(radius).alpha = circleAlpha;
    addCircleBody(*this, radius, PhysicFilterData::Magnet);
}

PlayerShield::PlayerShield(LevelMap& levelMap, Player& hero)
    : Follower(levelMap, EntityKind::PlayerShield, hero) {
    // It gets no body, so it causes no contacts.
    add<Circle>(hero.contentHeight() / 2 + 20 * mapScale).alpha = circleAlpha;
}

} // namespace kipzo
