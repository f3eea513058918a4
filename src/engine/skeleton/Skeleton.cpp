/*
 * Poses one figure from shared data and works out where its bones and pictures lie. setToSetupPose
 * and apply write local poses computed from the setup pose, so repeated calls do not add up.
 * updateWorldTransform turns these into world poses and matrices, first by plain inheritance and
 * then constraint by constraint. place and boundingBox read those results, so they show an older
 * pose until it has run.
 */
#include "engine/skeleton/Skeleton.hpp"

#include <numeric>

namespace kipzo::skeleton {

namespace {

float signOf(bool isFlipped) {
    return isFlipped ? -1.f : 1.f;
}

float angleOf(Vec2 direction) {
    return toDegrees(std::atan2(direction.y, direction.x));
}

/// The way from a bone to a point, in the mirror image in which the bone's world rotation is measured.
Vec2 wayTo(const Pose& from, Vec2 point) {
    const Vec2 way = point - from.position;
    return {way.x * signOf(from.flipX), way.y * signOf(from.flipY)};
}

Transform matrixOf(const Pose& pose) {
    // The flips multiply the finished rotation, so they mirror its result: a bone at 30 degrees
    // with flipX points to 150.
    const Transform turned = Transform::of({}, pose.rotation, pose.scale.x, pose.scale.y);
    const float x = signOf(pose.flipX);
    const float y = signOf(pose.flipY);
    return {turned.a * x, turned.b * y, turned.c * x, turned.d * y, pose.position.x, pose.position.y};
}

template <class Value, class Set>
void forEachBegun(const std::vector<Timeline<Value>>& timelines, float time, Set set) {
    for (const auto& timeline : timelines)
        if (timeline.hasBegun(time))
            set(timeline.target, timeline);
}

} // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), skin_(&data_->skins.front()), bones_(data_->bones.size()),
      ikTurns_(data_->constraints.empty() ? 0 : bones_.size()), slots_(data_->slots.size()),
      drawOrder_(slots_.size()) {
    setToSetupPose();
}

bool Skeleton::setSkin(std::string_view name) {
    const Skin* skin = data_->findSkin(name);
    if (skin)
        skin_ = skin;
    return skin != nullptr;
}

void Skeleton::setToSetupPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        bones_[i].local = data_->bones[i].setup;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i] = {attachmentFor(data_->slots[i].attachmentKey), data_->slots[i].color};
    // Sorted means already in setup order: {0, 2, 1} raises the flag, {0, 1, 2} leaves it as it
    // was.
    needUpdateDrawOrders |= !std::ranges::is_sorted(drawOrder_);
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

void Skeleton::apply(const Animation& animation, float time) {
    const auto& setups = data_->bones;
    forEachBegun(animation.rotations, time, [&](int bone, const auto& timeline) {
        bones_[bone].local.rotation = setups[bone].setup.rotation + timeline.valueAt(time);
    });
    forEachBegun(animation.translations, time, [&](int bone, const auto& timeline) {
        bones_[bone].local.position = setups[bone].setup.position + timeline.valueAt(time);
    });
    forEachBegun(animation.scales, time, [&](int bone, const auto& timeline) {
        // Scale keys are factors of the setup scale, where rotation and translation keys are
        // offsets: a setup of 2 and a key of 0.5 give 1.
        const Vec2 factor = timeline.valueAt(time);
        bones_[bone].local.scale = {setups[bone].setup.scale.x * factor.x,
                                    setups[bone].setup.scale.y * factor.y};
    });
    forEachBegun(animation.colors, time,
                 [&](int slot, const auto& timeline) { slots_[slot].color = timeline.valueAt(time); });
    forEachBegun(animation.attachmentKeys, time, [&](int slot, const auto& timeline) {
        slots_[slot].attachment = attachmentFor(timeline.keyAt(time).value);
    });
    forEachBegun(animation.drawOrders, time, [&](int, const auto& timeline) {
        drawOrder_ = timeline.keyAt(time).value;
        needUpdateDrawOrders = true;
    });
}

void Skeleton::updateWorldTransform() {
    std::ranges::fill(ikTurns_, 0.f);
    updateBonesFrom(0);
    for (const IkConstraint& constraint : data_->constraints)
        solve(constraint);
}

Placement Skeleton::place(int slot) const {
    const Attachment& region = *slots_[slot].attachment;
    const Bone& bone = bones_[data_->slots[slot].bone];
    const Vec2 center = bone.toWorld.apply(region.position);
    const Vec2 flip{signOf(bone.world.flipX), signOf(bone.world.flipY)};
    // A picture turned a quarter lies with its width along the bone's y axis, so the bone's scales
    // change places: {2, 1} stretches it by {1, 2}.
    const bool isAcross = region.rotation != 0 && std::fmod(std::abs(region.rotation), 180.f) == 90;
    const Vec2 stretch = isAcross ? Vec2{bone.world.scale.y, bone.world.scale.x} : bone.world.scale;
    // The rotation changes sign for the display, and once more if just one axis is mirrored, which
    // reverses the sense of turning.
    return {.position = {center.x, -center.y},
            .rotation = -(bone.world.rotation + region.rotation) * flip.x * flip.y,
            .scale = {region.scale.x * flip.x * stretch.x, region.scale.y * flip.y * stretch.y}};
}

std::optional<Rect> Skeleton::boundingBox() const {
    // Starting without a box keeps the origin out of the result; if no slot holds vertices, it
    // stays empty.
    std::optional<Rect> box;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].attachment)
            continue;
        for (const Vec2 vertex : slots_[i].attachment->vertices) {
            const Rect point = Rect::at(bones_[data_->slots[i].bone].toWorld.apply(vertex), {});
            box = box ? box->united(point) : point;
        }
    }
    return box;
}

const Attachment* Skeleton::attachmentFor(int key) const {
    const int index = key == none ? none : skin_->attachments[key];
    return index == none ? nullptr : &data_->attachments[index];
}

void Skeleton::updateBonesFrom(int first) {
    // Parents stand before children, so a parent's world pose is ready here, and starting at a
    // bone covers all its descendants.
    for (std::size_t i = first; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        Pose world = bone.local;
        if (const int parentIndex = data_->bones[i].parent; parentIndex != none) {
            const Bone& parent = bones_[parentIndex];
            world.position = parent.toWorld.apply(world.position);
            world.rotation += parent.world.rotation;
            world.scale = {parent.world.scale.x * world.scale.x, parent.world.scale.y * world.scale.y};
            world.flipX ^= parent.world.flipX;
            world.flipY ^= parent.world.flipY;
        }
        if (!ikTurns_.empty())
            world.rotation += ikTurns_[i];
        bone.world = world;
        bone.toWorld = matrixOf(world);
    }
}

void Skeleton::solve(const IkConstraint& constraint) {
    const Vec2 target = bones_[constraint.target].world.position;
    const Pose& upper = bones_[constraint.bone].world;
    const Vec2 reach = wayTo(upper, target);
    if (constraint.child == none) {
        turnTowards(constraint.bone, angleOf(reach), constraint.mix);
        return;
    }

    const Pose& lower = bones_[constraint.child].world;
    const Vec2 toJoint = wayTo(upper, lower.position);
    const float first = toJoint.length();
    const float second = std::abs(data_->bones[constraint.child].length * lower.scale.x);
    const float distance = reach.length();
    // The law of cosines for the turn at the joint, 0 being straight. With lengths 3 and 4 and a
    // distance of 5 the cosine is 0 and the bend 90 degrees. A zero length counts as straight,
    // which avoids dividing by zero.
    const float cosine = first * second == 0
                             ? 1
                             : (distance * distance - first * first - second * second) / (2 * first * second);
    // A target out of reach gives a cosine above 1, clamped to a straight limb; one too near gives
    // a value below -1 and folds it.
    const float bend = std::acos(std::clamp(cosine, -1.f, 1.f)) * signOf(!constraint.bendPositive);
    const float jointAngle =
        angleOf(reach) - angleOf({first + second * std::cos(bend), second * std::sin(bend)});
    // The joint need not lie on the upper bone's axis.
    const float offAxis = first == 0 ? 0 : angleOf(toJoint) - upper.rotation;
    turnTowards(constraint.bone, jointAngle - offAxis, constraint.mix);
    // upper refers to the bone itself, so after the first turn it holds the new rotation, and the
    // child's goal is measured from there, even with a mix below 1.
    turnTowards(constraint.child, upper.rotation + offAxis + toDegrees(bend), constraint.mix);
}

void Skeleton::turnTowards(int bone, float worldRotation, float mix) {
    // The remainder takes the shorter way round: from 170 to -170 is 20 degrees, not -340, and a
    // mix of 0.5 adds 10.
    ikTurns_[bone] += std::remainder(worldRotation - bones_[bone].world.rotation, 360.f) * mix;
    updateBonesFrom(bone);
}

} // namespace kipzo::skeleton
