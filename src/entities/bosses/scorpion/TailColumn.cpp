#include "entities/bosses/scorpion/TailColumn.hpp"

namespace kipzo {

namespace {

constexpr Size column{30, 350};

} // namespace

TailColumn::TailColumn(LevelMap& levelMap, float spot) : Entity(levelMap, EntityKind::EnemyFire) {
    setPosition({spot, column.height / 2});
    dam = 40;
    addBody({.elements = {BodyElement::box(Rect::around({}, column))}});
    thrust();
}

Task TailColumn::thrust() {
    co_await transitionTo({.y = -column.height / 2, .time = 200ms});
    co_await transitionTo({.y = column.height / 2, .time = 750ms, .delay = 550ms});
    needRemove = true;
}

} // namespace kipzo
