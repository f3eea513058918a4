#pragma once

#include "toolkit/Widget.hpp"

namespace kipzo {

class Game;
class SpineObject;

/// Whether a skeleton's pictures are enlarged like those in a level. Its rig's `imageScale` must agree.
enum class SkeletonScale { Default, Own };

std::unique_ptr<SpineObject> newSkeleton(Game& game, std::string_view name, SkeletonScale scale);

/// A widget whose display states are skeletons that run in real time, through every pause.
class SpineStates : public Widget {
public:
    struct State {
        std::string_view name;
        std::string_view skeleton;
    };

    SpineStates(Game& game, SkeletonScale scale);

    /// The first state is shown, standing still in its opening pose.
    void addState(State added);

    /// Both show a state and run it from its start.
    void loop(std::string_view stateName) { play(stateName, false); }
    void playOnce(std::string_view stateName) { play(stateName, true); }
    void play(std::string_view stateName, bool once);

private:
    Game& game_;
    SkeletonScale skeletonScale_;
};

} // namespace kipzo
