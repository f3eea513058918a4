#pragma once

#include "engine/skeleton/SkeletonData.hpp"

#include <memory>
#include <optional>
#include <span>

namespace kipzo::skeleton {

struct Bone {
    /// Relative to the parent, as the animations left it.
    Pose local;
    /// Scales multiply along each bone's own axes, so nothing shears.
    Pose world;
    /// From the bone's coordinates to the skeleton's.
    Transform toWorld;
};

struct Slot {
    const Attachment* attachment = nullptr;
    Color color;
};

/// Where the centre of a slot's picture goes on the display: y is down and the rotation clockwise.
struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Transform transform() const { return Transform::of(position, rotation, scale.x, scale.y); }
};

/// One posed figure. It starts in the setup pose, with the skin "default".
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    Color color;
    /// Raised whenever an animation sets the draw order; whoever draws the skeleton lowers it.
    bool needUpdateDrawOrders = true;

    const SkeletonData& data() const { return *data_; }
    /// In the order of the data's.
    std::span<const Bone> bones() const { return bones_; }
    std::span<const Slot> slots() const { return slots_; }
    /// Indices of slots, back first.
    std::span<const int> drawOrder() const { return drawOrder_; }

    /// False, with no change, for an unknown name. A slot takes the skin's attachment when it is next set.
    bool setSkin(std::string_view name);
    void setToSetupPose();

    /// Sets what the animation has keyed by that time, and leaves the rest as it is.
    void apply(const Animation& animation, float time);
    /// Works out every bone's place in the world, IK constraints included. What follows needs it.
    void updateWorldTransform();

    /// Of a slot that holds a region.
    Placement place(int slot) const;
    /// The box around the bounding-box attachments, with y up: its `top` is the least y.
    std::optional<Rect> boundingBox() const;

private:
    const Attachment* attachmentFor(int key) const;
    void updateBonesFrom(int first);
    void solve(const IkConstraint& constraint);
    void turnTowards(int bone, float worldRotation, float mix);

    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_;
    std::vector<Bone> bones_;
    /// What the IK constraints add to each bone's rotation; empty without constraints.
    std::vector<float> ikTurns_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
};

} // namespace kipzo::skeleton
