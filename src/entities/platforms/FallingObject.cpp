/*
 * Runs a loop of falling, vanishing and hanging. update() drops the object until a platform or the
 * depth limit calls respawn(), which holds isDisabled for the whole way back, so neither trigger
 * can start it twice.
 */
#include "entities/platforms/FallingObject.hpp"

#include "level/LevelMap.hpp"

namespace kipzo {

FallingObject::FallingObject(LevelMap& levelMap, const LevelNode& node)
    : BaseEntity(levelMap, EntityKind::FallingObject, node, PhysicFilterData::Enemy),
      timeCircle_(node.extraDatas.number("timeCircle").value_or(3000)) {
    dam = 30;
}

void FallingObject::update(float dt, Millis) {
    constexpr float gravity = 750;
    if (isDisabled)
        return;
    vy_ += gravity * dt;
    y += vy_ * dt;
    if (y - initY > game.screen.contentHeight)
        respawn();
}

void FallingObject::collision(const Contact& contact) {
    if (!isDisabled && contact.began() && kindOfOther(contact) == EntityKind::Platform)
        respawn();
}

Task FallingObject::respawn() {
    isDisabled = true;
    setBodyActive(false);
    // Not awaited: the fade out runs within the timeCircle_ wait.
    Effect::fade(*this, 0, 250ms);
    co_await wait(timeCircle_);
    setPosition({initX, initY});
    setBodyActive(true);
    co_await Effect::fade(*this, 1, 500ms);
    co_await wait(1000ms);
    co_await tremble(12, 25ms);
    // Without this the next drop would start at the speed of the last one.
    vy_ = 0;
    isDisabled = false;
}

} // namespace kipzo
