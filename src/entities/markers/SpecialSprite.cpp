/*
 * Alternates a decoration between two states in an endless task, started only if both times are
 * given. With 3000 and 500 it rests for 3 s, acts for half a second, and repeats every 3.5 s.
 */
#include "entities/markers/SpecialSprite.hpp"

namespace kipzo {

SpecialSprite::SpecialSprite(LevelMap& levelMap, const LevelNode& node)
    : MultySprites(levelMap, EntityKind::Sprite, node) {
    const auto timeCircle = node.extraDatas.number("timeCircle");
    const auto timeAction = node.extraDatas.number("timeAction");
    if (timeCircle && timeAction)
        cycle(Millis{*timeCircle}, Millis{*timeAction});
}

Task SpecialSprite::cycle(Millis timeCircle, Millis timeAction) {
    for (;;) {
        co_await wait(timeCircle);
        showState("onAction");
        co_await wait(timeAction);
        showState("normal");
    }
}

} // namespace kipzo
