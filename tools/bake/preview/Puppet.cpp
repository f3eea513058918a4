/*
 * Poses a baked skeleton and turns the result into a collage. The constructor reads the skeleton's
 * text once, and each call to pose starts a new figure on that shared data, so no state passes
 * between calls.
 */
#include "bake/preview/Puppet.hpp"

#include "engine/Error.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonReader.hpp"

#include <fmt/core.h>

namespace kipzo::bake {

Puppet::Puppet(const Art& art, const BakedSkeleton& baked)
    : art_(art), imageScale_(baked.imageScale), data_(skeleton::readSkeleton(baked.text, baked.name)) {}

Collage Puppet::pose(const skeleton::Animation& animation, float time, std::string_view skin) const {
    skeleton::Skeleton figure(data_);
    if (!figure.setSkin(skin))
        throw Error(fmt::format("there is no skin '{}'", skin));
    // The animation is applied on top of the setup pose, and the world transforms must follow
    // both, before place is asked for each slot.
    figure.setToSetupPose();
    figure.apply(animation, time);
    figure.updateWorldTransform();

    Collage collage;
    for (const int index : figure.drawOrder()) {
        const skeleton::Slot& slot = figure.slots()[index];
        if (!slot.attachment)
            continue;
        const Picture& picture = *art_.findSprite(slot.attachment->name + ".png");
        skeleton::Placement placement = figure.place(index);
        // Undoes the skeleton's image scale: at 2, a position of 50 becomes 25.
        placement.position = placement.position * (1 / imageScale_);
        // Cancels the division by the picture's scale that painting does.
        placement.scale = placement.scale * picture.scale;
        // Moves the box's center to the origin first, so that the slot turns and scales the
        // picture about its middle.
        collage.add(picture, placement.transform() * Transform::of(-picture.box.center(), 0, 1, 1),
                    slot.color.a, data_->slots[index].isAdditive);
    }
    return collage;
}

} // namespace kipzo::bake
