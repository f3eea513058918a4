/*
 * Builds both faces of a button as playing skeletons and, if the look asks for it, replays the
 * face that a touch brings up. Each touch handler calls the base class first, so restart() acts on
 * the display state left by that call.
 */
#include "scenes/MenuButton.hpp"

#include "popups/Game.hpp"
#include "popups/SpineStates.hpp"

namespace kipzo {

namespace {

DisplayObjectPtr newFace(Game& game, std::string_view skeleton) {
    auto face = newSkeleton(game, skeleton, SkeletonScale::Own);
    face->play();
    face->stepInRealTime();
    return face;
}

} // namespace

MenuButton::MenuButton(Game& game, const Look& look, Vec2 place)
    : ActionButton(game.toolkit,
                   {.normal = newFace(game, look.normal), .active = newFace(game, look.active)}),
      restarts_(look.restarts) {
    name = look.name;
    setPosition(place);
}

void MenuButton::onTouchIn() {
    ActionButton::onTouchIn();
    restart();
}

void MenuButton::onTouchOut() {
    ActionButton::onTouchOut();
    restart();
}

void MenuButton::restart() {
    if (restarts_)
        state<SpineObject>(displayState()).play();
}

} // namespace kipzo
