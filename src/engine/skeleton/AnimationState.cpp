#include "engine/skeleton/AnimationState.hpp"

#include "engine/Error.hpp"

#include <fmt/core.h>

namespace kipzo::skeleton {

namespace {

/// Keeps an animation of exactly nine frames from taking ten by a rounding error.
constexpr double tolerance = 1e-6;

} // namespace

TrackEntry& AnimationState::setAnimation(int trackIndex, std::string_view name, bool isLooping) {
    const Animation* animation = skeleton_.data().findAnimation(name);
    if (!animation)
        throw Error(fmt::format("The skeleton {} has no animation \"{}\"", skeleton_.data().file, name));
    if (trackIndex >= std::ssize(tracks_))
        tracks_.resize(trackIndex + 1);
    return *(tracks_.at(trackIndex) = std::make_shared<TrackEntry>(*animation, isLooping));
}

TrackEntry* AnimationState::current(int trackIndex) const {
    return trackIndex >= 0 && trackIndex < std::ssize(tracks_) ? tracks_[trackIndex].get() : nullptr;
}

void AnimationState::clearTracks() {
    tracks_.clear();
}

void AnimationState::step(float seconds) {
    for (int track = 0; track < std::ssize(tracks_); ++track) {
        // A copy, since a callback may replace the entry that it belongs to.
        const auto entry = tracks_[track];
        if (!entry)
            continue;
        if (!entry->isLooping_ && entry->passes_ > 0) {
            tracks_[track].reset();
            continue;
        }
        entry->time_ += seconds;
        const double duration = entry->animation_.duration;
        const double time = entry->time_ + tolerance;
        const double passStart = entry->repeats() ? std::floor(time / duration) * duration : 0;
        skeleton_.apply(entry->animation_, static_cast<float>(time - passStart));
        notify(track, *entry);
    }
}

void AnimationState::notify(int trackIndex, TrackEntry& entry) const {
    const Animation& animation = entry.animation_;
    while (current(trackIndex) == &entry && (entry.passes_ == 0 || entry.repeats())) {
        const double intoPass = entry.time_ + tolerance - entry.passes_ * double{animation.duration};
        // The callbacks are copied, so that one may assign itself.
        if (entry.nextEvent_ < animation.events.size()) {
            const auto& key = animation.events[entry.nextEvent_];
            if (key.time > intoPass)
                return;
            ++entry.nextEvent_;
            if (const auto onEvent = entry.onEvent)
                onEvent(trackIndex, key.value);
        } else {
            // Even an animation without length ends only once time has passed, when its caller is listening.
            if (animation.duration > intoPass || entry.time_ == 0)
                return;
            entry.nextEvent_ = 0;
            ++entry.passes_;
            if (const auto onComplete = entry.onComplete)
                onComplete(trackIndex, entry.passes_);
        }
    }
}

} // namespace kipzo::skeleton
