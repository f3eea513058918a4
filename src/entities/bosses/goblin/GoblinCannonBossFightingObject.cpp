/*
 * Hangs the barrel picture on a pivot group, so that turning the one group aims both the picture
 * and the shot. `reload` loads the cannon, `fire` spends that load on one ball, and `changeTarget`
 * steps the angle whether it is loaded or not.
 */
#include "entities/bosses/goblin/GoblinCannonBossFightingObject.hpp"

#include "engine/Text.hpp"
#include "entities/bosses/goblin/CannonBallBossFightingObject.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

constexpr std::array barrelAngles{254.f, 263.f, 270.f, 278.f, 286.f};
/// In the part's own coordinates.
constexpr Vec2 muzzle{40, 0};
/// From the barrel's left end, as a share of its length.
constexpr float pivotShare = 0.2f;

} // namespace

GoblinCannonBossFightingObject::GoblinCannonBossFightingObject(LevelMap& levelMap, const LevelNode& node)
    : BaseBossFightingObject(levelMap, node, Shapes::Ignored), barrel(mountBarrel()),
      indexSign_(add<Text>(std::to_string(currentIndexRotation),
                           TextStyle{.size = 30 * mapScale, .outlineWidth = 3})) {
    barrel.rotation = barrelAngles[currentIndexRotation - 1];
}

Group& GoblinCannonBossFightingObject::mountBarrel() {
    Widget& tube = part("barrel");
    // From the pivot to the tube's middle is 0.5 - 0.2 = 0.3 of its scaled length. The group moves
    // left by that and the tube right by as much inside it, so the picture stays where the level
    // put it.
    const Vec2 toMiddle{(0.5f - pivotShare) * tube.width() * tube.xScale, 0};
    Group& pivot = add<Group>();
    pivot.setPosition(tube.position() - toMiddle);
    pivot.insert(tube);
    tube.setPosition(toMiddle);
    pivot.toBack();
    return pivot;
}

void GoblinCannonBossFightingObject::reload() {
    canFire = true;
    showState("onAction");
}

void GoblinCannonBossFightingObject::fire() {
    if (!std::exchange(canFire, false))
        return;
    map.spawn<CannonBallBossFightingObject>(map.contentToLocal(part("barrel").localToContent(muzzle)),
                                            barrel.rotation, Vec2{xScale, yScale});
    showState("normal");
}

void GoblinCannonBossFightingObject::changeTarget() {
    // With five angles, 3 gives 3 % 5 + 1 = 4 and 5 gives 1, so the index stays within 1 to 5, as
    // the look-ups with `- 1` need.
    currentIndexRotation = currentIndexRotation % static_cast<int>(barrelAngles.size()) + 1;
    indexSign_.setText(std::to_string(currentIndexRotation));
    barrel.transitionTo({.rotation = barrelAngles[currentIndexRotation - 1], .time = 1s});
}

} // namespace kipzo
