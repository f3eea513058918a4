/*
 * Keeps one arrow on the HUD that points at a target. update makes the arrow when there is none,
 * picks a mode from the target's place on the screen, and calls enter only when the mode changes.
 * enter sets the arrow's pose and starts bob, an endless motion along one axis. The other axis
 * stays free for update, which needs x in the overhead mode.
 */
#include "level/GuideArrow.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

/// `out` and `back` give the places at the two ends of the bob.
Task bob(DisplayObject& arrow, TransitionParams out, TransitionParams back, float squash) {
    // Keeps its sign, so an arrow mirrored for the left edge stays mirrored through the squash.
    const float restScale = arrow.xScale;
    out.time = back.time = 350ms;
    out.delay = 200ms;
    out.easing = easing::inQuad;
    back.delay = 100ms;
    back.easing = easing::outQuad;
    for (;;) {
        // Not awaited, so the squash runs beside the move: it ends at 350 ms, while the move lasts
        // from 200 to 550 ms. With the way back, one bob takes a second.
        arrow.transitionTo({.xScale = restScale * squash, .time = 150ms, .delay = 200ms});
        co_await arrow.transitionTo(out);
        arrow.transitionTo({.xScale = restScale, .time = 150ms, .delay = 150ms});
        co_await arrow.transitionTo(back);
    }
}

} // namespace

void GuideArrow::update() {
    const LevelMap& map = target_.map;
    if (!map.player || !map.groupHud)
        return;
    if (!arrow_) {
        arrow_ = map.groupHud->insert(map.game.textures.getSprite("arrow.png"));
        arrow_->anchorX = 1;
        // No target place yields None, so the new arrow is sure to go through enter below.
        mode_ = Mode::None;
    }

    const Rect screen = map.game.screen.visible();
    const float screenX = target_.localToContent().x;
    const Mode mode = screenX < screen.left    ? Mode::LeftEdge
                      : screenX > screen.right ? Mode::RightEdge
                                               : Mode::Overhead;
    if (mode != mode_)
        enter(mode);
    if (mode == Mode::Overhead) {
        // y grows downward. With a content height of 600 the arrow shows until the hero is more
        // than 180 below the target.
        const float thresholdY = target_.y + 0.3f * map.game.screen.contentHeight;
        arrow_->isVisible = map.player->y <= thresholdY;
        arrow_->x = screenX;
    }
}

void GuideArrow::remove() {
    if (arrow_)
        arrow_->remove();
}

void GuideArrow::enter(Mode mode) {
    mode_ = mode;
    const Rect screen = target_.game.screen.visible();
    DisplayObject& arrow = *arrow_;
    // The old bob's transitions would otherwise go on pulling at the position set below.
    arrow.cancelTransitions();
    arrow.toFront();
    arrow.isVisible = true;
    arrow.xScale = mode == Mode::LeftEdge ? -1 : 1;
    // The picture points right; a quarter turn makes it point down at the target.
    arrow.rotation = mode == Mode::Overhead ? 90 : 0;
    arrow.y = 0.25f * screen.height();
    if (mode == Mode::Overhead) {
        bob(arrow, {.y = arrow.y + 100}, {.y = arrow.y}, 0.8f);
        return;
    }
    const float outward = arrow.xScale;
    // Rests inside the edge with room to bob outward. With the right edge at 1000 and a width of
    // 80, it rests at 910 and bobs to 955.
    arrow.x = (mode == Mode::LeftEdge ? screen.left : screen.right) - outward * (50 + arrow.width() / 2);
    bob(arrow, {.x = arrow.x + outward * 45}, {.x = arrow.x}, 0.9f);
}

} // namespace kipzo
