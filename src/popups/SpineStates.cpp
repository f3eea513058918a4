/*
 * Creates skeletons and lets a widget switch between them by name. Added skeletons start hidden,
 * and playing one makes it the display state before restarting it.
 */
#include "popups/SpineStates.hpp"

#include "popups/Game.hpp"

namespace kipzo {

std::unique_ptr<SpineObject> newSkeleton(Game& game, std::string_view name, SkeletonScale scale) {
    return game.effects.spines.createSpineObject(std::string(name), 1, scale == SkeletonScale::Own);
}

SpineStates::SpineStates(Game& game, SkeletonScale scale)
    : Widget(game.engine), game_(game), skeletonScale_(scale) {}

void SpineStates::addState(State added) {
    SpineObject& spine = addDisplayState(added.name, newSkeleton(game_, added.skeleton, skeletonScale_));
    spine.isVisible = false;
    // An empty name means that no state is shown yet, so later additions leave the current one
    // alone.
    if (displayState().empty()) {
        setDisplayState(added.name);
        spine.play();
    }
}

void SpineStates::play(std::string_view stateName, bool once) {
    setDisplayState(stateName);
    auto& spine = state<SpineObject>(stateName);
    spine.play(once);
    spine.stepInRealTime();
}

} // namespace kipzo
