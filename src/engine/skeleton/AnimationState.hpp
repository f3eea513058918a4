#pragma once

#include "engine/skeleton/Skeleton.hpp"

#include <functional>

namespace kipzo::skeleton {

/// An animation on a track. Its callbacks may set another animation or clear the tracks; an entry that has
/// been replaced is not called again.
class TrackEntry {
public:
    TrackEntry(const Animation& animation, bool isLooping) : animation_(animation), isLooping_(isLooping) {}

    /// For each key event that a step passes.
    std::function<void(int trackIndex, const Event& event)> onEvent;
    /// At the end of each pass, with the number of passes completed.
    std::function<void(int trackIndex, int loopCount)> onComplete;

    const Animation& animation() const { return animation_; }
    /// Seconds since it began, over all passes.
    double time() const { return time_; }

private:
    friend class AnimationState;
    /// An animation without length has nothing to repeat.
    bool repeats() const { return isLooping_ && animation_.duration > 0; }

    const Animation& animation_;
    bool isLooping_;
    double time_ = 0;
    int passes_ = 0;
    std::size_t nextEvent_ = 0;
};

/// The animations that run on one skeleton, which must outlive it. Higher tracks override lower ones, and a
/// change of animation is a cut.
class AnimationState {
public:
    explicit AnimationState(Skeleton& skeleton) : skeleton_(skeleton) {}

    /// Throws for an unknown name. The entry lasts until it is replaced or, played once, a step after its
    /// end.
    TrackEntry& setAnimation(int trackIndex, std::string_view name, bool isLooping);
    /// Null for an empty track.
    TrackEntry* current(int trackIndex) const;
    void clearTracks();

    /// Advances every track, poses the skeleton and runs the callbacks.
    void step(float seconds);

private:
    void notify(int trackIndex, TrackEntry& entry) const;

    Skeleton& skeleton_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
};

} // namespace kipzo::skeleton
