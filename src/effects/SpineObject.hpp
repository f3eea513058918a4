#pragma once

#include "effects/SpineBinding.hpp"
#include "engine/Group.hpp"
#include "engine/skeleton/AnimationState.hpp"

namespace kipzo {

using skeleton::TrackEntry;

/// A skeletal animation, made by `SpineObjectComponent::createSpineObject`. It shows nothing before its first
/// step or `play`, and advances only when stepped: by a level's loop, by its owner, or after
/// `stepInRealTime`.
class SpineObject : public Group {
public:
    SpineObject(Engine& engine, std::shared_ptr<const skeleton::SkeletonData> data,
                SpineBinding::ImageMaker createImage);

    skeleton::Skeleton skeleton;
    skeleton::AnimationState state;
    /// Its first child, which must not be removed.
    SpineBinding& binding;

    /// Cuts to the start of an animation, which loops unless it is played once. Throws for an unknown name.
    /// The entry's callbacks may call `play` or remove the object. They miss the first pass's events at time
    /// 0.
    TrackEntry& play(bool once = false, std::string_view animName = "animation");

    /// Also returns to the setup pose until the next step. An unknown name keeps the skin, with a warning.
    void setSkin(std::string_view skinName);

    void updateSpine(float seconds);
    /// Steps, and answers true, unless the object itself is hidden or its origin is well off the screen.
    bool update(float seconds);

    /// From now on the object steps itself every frame in which it is not itself hidden, through every pause.
    /// For popups, scenes and the HUD. A second call replaces the first; disconnecting stops it.
    Connection stepInRealTime();

protected:
    void onRemove() override { state.clearTracks(); }

private:
    Connection realTime_;
};

} // namespace kipzo
