/*
 * Holds a box that starts with its top at y 0, lifts it by its full 350 in 200 ms, waits 550 ms,
 * sinks it in 750 ms and then marks it for removal.
 */
#include "entities/bosses/scorpion/TailColumn.hpp"

namespace kipzo {

namespace {

constexpr Size tailSize{30, 350};

} // namespace

TailColumn::TailColumn(LevelMap& levelMap, float spot) : Entity(levelMap, EntityKind::EnemyFire) {
    setPosition({spot, tailSize.height / 2});
    dam = 40;
    addBody({.elements = {BodyElement::box(Rect::around({}, tailSize))}});
    thrust();
}

Task TailColumn::thrust() {
    co_await transitionTo({.y = -tailSize.height / 2, .time = 200ms});
    co_await transitionTo({.y = tailSize.height / 2, .time = 750ms, .delay = 550ms});
    needRemove = true;
}

} // namespace kipzo
