#include "effects/SpineObject.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

namespace {

/// Reaches a fifth beyond the screen, so that a figure whose origin is just outside keeps moving.
Rect cullingBounds(const Screen& screen) {
    const float side = screen.contentWidth / 5 - screen.originX;
    const float above = screen.actualHeight / 5;
    return {-side, -above, screen.contentWidth + side, screen.actualHeight + above};
}

} // namespace

SpineObject::SpineObject(Engine& engine, std::shared_ptr<const skeleton::SkeletonData> data,
                         SpineBinding::ImageMaker createImage)
    : Group(engine), skeleton(std::move(data)), state(skeleton),
      binding(add<SpineBinding>(skeleton, std::move(createImage))) {}

TrackEntry& SpineObject::play(bool once, std::string_view animName) {
    TrackEntry& entry = state.setAnimation(0, animName, !once);
    updateSpine(0);
    return entry;
}

void SpineObject::setSkin(std::string_view skinName) {
    if (!skeleton.setSkin(skinName))
        engine().print("WARNING ------------ Skin not found = {}", skinName);
    skeleton.setToSetupPose();
}

void SpineObject::updateSpine(float seconds) {
    if (isAlive())
        state.step(seconds);
    // A callback may have removed the object, and unloaded its atlas with it.
    if (isAlive())
        binding.updateWorldTransform();
}

bool SpineObject::update(float seconds) {
    if (!isVisible || !cullingBounds(engine().screen).contains(localToContent()))
        return false;
    updateSpine(seconds);
    return true;
}

Connection SpineObject::stepInRealTime() {
    realTime_.disconnect();
    realTime_ = everyFrame([this](const FrameEvent& frame) {
        if (isVisible)
            updateSpine(toSeconds(frame.elapsed));
    });
    return realTime_;
}

} // namespace kipzo
