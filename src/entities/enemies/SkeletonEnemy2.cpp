/*
 * Builds a patroller in code, with no level node of its own: `nodeAt` makes one up with the place,
 * the scales and the names of three states. The constructor then replaces the patrol defaults and
 * fades it in before it may move.
 */
#include "entities/enemies/SkeletonEnemy2.hpp"

namespace kipzo {

namespace {

constexpr Size bodySize{130 * mapScale, 80 * mapScale};

LevelNode nodeAt(Vec2 home, Vec2 scales) {
    const LevelNode root{.name = "root",
                         .extraDatas = LevelData({{"onNormal", "skeleton2_normal_spine"},
                                                  {"onAttacked", "skeleton2_onAttacked_spine"},
                                                  {"onDeath", "skeleton2_die_spine"}})};
    return {
        .positionX = home.x, .positionY = home.y, .scaleX = scales.x, .scaleY = scales.y, .sprites = {root}};
}

} // namespace

SkeletonEnemy2::SkeletonEnemy2(LevelMap& levelMap, Vec2 home, Vec2 scales)
    : HorizontalEnemy(levelMap, nodeAt(home, scales)) {
    enemyType = "SkeletonEnemy";
    soundAttacked = "m24";
    soundDeath = "md9";
    // Speed equals range, so it goes from its home to an end in 1 second and from end to end in 2.
    vxMax = moveRange = 175 * mapScale;
    timeAction = noPause;
    // The base constructor set `vx` from its own default, so it has to be set again from the new
    // `vxMax`.
    walkOn();

    addBody({.elements = {BodyElement::box(Rect::around({}, bodySize))}, .filter = PhysicFilterData::Enemy})
        .setActive(false);
    // Stands still with its body off while it is barely visible, until `returnToPlay` after the
    // 250 ms.
    isDisabled = true;
    playSound("m25");
    alpha = 0;
    transitionTo({.alpha = 1, .time = 250ms}).then([this] { returnToPlay(); });
}

} // namespace kipzo
