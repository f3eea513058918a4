/*
 * Turns towards the hero on update and closes in while the distance is under detectRange_, until
 * contact starts vanish, which takes the bee out of play before it fades.
 */
#include "entities/enemies/BeeEnemy.hpp"

namespace kipzo {

namespace {

/// The share of its top speed that it gains in a second.
constexpr float acceleration = 0.75f;

} // namespace

BeeEnemy::BeeEnemy(LevelMap& levelMap, const LevelNode& node)
    : Enemy(levelMap, node, EntityKind::BeeEnemy),
      detectRange_(node.extraDatas.number("detectRange").value_or(500) * mapScale),
      maxVelocity_(node.extraDatas.number("velocity").value_or(450) * mapScale) {}

void BeeEnemy::update(float dt, Millis) {
    const auto offset = toHero();
    if (isDisabled || !offset)
        return;
    face(offset->x > 0 ? -1 : 1);
    const bool isChasing = offset->length() < detectRange_;
    // Compared first, so that the state is not started anew on every frame.
    if (const std::string_view look = isChasing ? "onAction" : "normal"; look != currentStateName())
        showState(look);
    if (isChasing) {
        // At the default top speed of 450 it gains 337.5 a second and is at full speed after about
        // 1.33 s.
        velocity_ = std::min(velocity_ + acceleration * maxVelocity_ * dt, maxVelocity_);
        translate(offset->normalized() * (velocity_ * dt));
    }
}

void BeeEnemy::collision(const Contact& contact) {
    if (heroMet(contact) && !isDisabled)
        vanish();
}

Task BeeEnemy::vanish() {
    showState("onAttacked");
    takeOutOfPlay();
    co_await transitionTo({.alpha = 0, .time = 500ms});
    needRemove = true;
}

} // namespace kipzo
