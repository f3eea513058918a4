/*
 * Keeps one holder for each slot of a skeleton and draws their pictures. `updateWorldTransform`
 * poses the skeleton and refreshes the holders, making pictures as they are first needed. Painting
 * and measuring then work from the holders' stored placements, so they show the last update.
 * `stack_` decides what covers what: it grows as slots get their first picture and is rebuilt when
 * the skeleton reports a new draw order.
 */
#include "effects/SpineBinding.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

namespace {

constexpr Color aidRed{1, 0, 0, 1};
constexpr Color aidGreen{0, 1, 0, 1};
constexpr float jointRadius = 3;

// The skeleton's y axis points the other way from the display's, so (3, 10) becomes (3, -10). The
// drawing aids need this because they read raw bone coordinates.
Vec2 onDisplay(Vec2 point) {
    return {point.x, -point.y};
}

} // namespace

// The holders are sized once here, and one slot index serves `holders_`, the skeleton's slots and
// its slot data, so the number of slots must not change afterwards.
SpineBinding::SpineBinding(Engine& engine, skeleton::Skeleton& skeleton, ImageMaker createImage)
    : DisplayObject(engine), skeleton_(skeleton), createImage_(std::move(createImage)),
      holders_(skeleton.slots().size()) {}

Transform SpineBinding::SlotHolder::transform() const {
    // The picture's own scale changes its size but not its place: a slot scale of 2 with a picture
    // scale of 0.5 draws at 1.
    const Vec2 size = placement.scale * picture().scale;
    return Transform::of(placement.position, placement.rotation, size.x, size.y);
}

void SpineBinding::updateWorldTransform() {
    skeleton_.updateWorldTransform();
    // Going through the slots in draw order matters when several show their first picture in one
    // update, since each is pushed on top of `stack_`.
    for (const int slot : skeleton_.drawOrder())
        updateSlot(slot);
    // Comes after the loop so that pictures made in this update are stacked too. The exchange
    // lowers the flag, so one change of order causes one rebuild.
    if (std::exchange(skeleton_.needUpdateDrawOrders, false))
        restack();
}

void SpineBinding::updateSlot(int slot) {
    const auto& [attachment, color] = skeleton_.slots()[slot];
    SlotHolder& holder = holders_[slot];
    if (attachment && attachment->type != skeleton::Attachment::Type::Region)
        return;
    // Must be read before `showImage`, which may add the first picture.
    const bool isNew = holder.images.empty();
    // A failed slot stops here, so the image maker is not asked again and the error is printed
    // once for the slot.
    holder.isVisible = attachment && !holder.failed && showImage(holder, *attachment);
    if (!holder.isVisible)
        return;
    if (isNew)
        stack_.push_back(slot);
    holder.placement = skeleton_.place(slot);
    // Only the opacities are combined: 0.5 for the skeleton and 0.5 for the slot give 0.25.
    holder.alpha = skeleton_.color.a * color.a;
    if (attachment->rotation != 0 && !holder.rotationWarning)
        warnOfUnevenScale(slot);
}

bool SpineBinding::showImage(SlotHolder& holder, const skeleton::Attachment& attachment) const {
    // Pictures are matched by the attachment's address, not its name. On a miss the index equals
    // the size of `images`, which is just where the `push_back` below puts the new picture.
    holder.currentImage =
        std::ranges::find(holder.images, &attachment, &SlotImage::attachment) - holder.images.begin();
    if (holder.currentImage < holder.images.size())
        return true;
    // Until a picture is added, `currentImage` points past the end, so the holder has to count as
    // hidden while the maker runs or if it throws.
    holder.isVisible = false;
    if (auto picture = createImage_(attachment)) {
        holder.images.push_back({&attachment, std::move(*picture)});
        return true;
    }
    engine().print("Error creating image: {}", attachment.name);
    holder.failed = true;
    return false;
}

void SpineBinding::warnOfUnevenScale(int slot) {
    const skeleton::Attachment& attachment = *skeleton_.slots()[slot].attachment;
    const Vec2 stretch = holders_[slot].placement.scale;
    // Mirroring counts as even, so a scale of (-1, 1) passes. With (2, 1), a rotation of 180
    // passes and 45 is reported, once for each slot.
    if (std::abs(stretch.x) == std::abs(stretch.y) || std::fmod(attachment.rotation, 90.f) == 0)
        return;
    holders_[slot].rotationWarning = true;
    const skeleton::SlotData& data = skeleton_.data().slots[slot];
    engine().print(
        "WARNING: Non-uniform bone scaling does not work with attachments that are not rotated to a "
        "multiple of 90 degrees. Bone: {}, slot: {}, attachment: {}",
        skeleton_.data().bones[data.bone].name, data.name, attachment.name);
}

void SpineBinding::restack() {
    stack_.clear();
    // Hidden slots that own a picture stay in the stack, because they may show again without
    // another rebuild; `paint` skips them.
    for (const int slot : skeleton_.drawOrder())
        if (!holders_[slot].images.empty())
            stack_.push_back(slot);
}

// Empty when no slot is visible. A slot with zero opacity still counts here, although `paint`
// leaves it out.
std::optional<Rect> SpineBinding::localBounds() const {
    std::optional<Rect> bounds;
    for (const SlotHolder& holder : holders_) {
        if (!holder.isVisible)
            continue;
        const Rect box = holder.transform().apply(Rect::around({}, holder.picture().frame.size));
        bounds = bounds ? bounds->united(box) : box;
    }
    return bounds;
}

void SpineBinding::paint(DrawList& list, const DrawState& state) const {
    for (const int slot : stack_) {
        const SlotHolder& holder = holders_[slot];
        if (!holder.isVisible || holder.alpha <= 0)
            continue;
        // Each slot starts from a fresh copy, so additive blending does not carry over to the next
        // one.
        DrawState slotState = state.tinted({.a = holder.alpha});
        slotState.transform = state.transform * holder.transform();
        if (skeleton_.data().slots[slot].isAdditive)
            slotState.blendMode = BlendMode::Add;
        list.addFrame(holder.picture().frame, slotState);
    }
    if (debug)
        paintBones(list, state);
    if (debugAabb)
        paintBoundingBox(list, state);
}

void SpineBinding::paintBones(DrawList& list, const DrawState& state) const {
    for (std::size_t i = 0; i < skeleton_.bones().size(); ++i) {
        const skeleton::Bone& bone = skeleton_.bones()[i];
        const Vec2 joint = onDisplay(bone.world.position);
        // Normalized so that the line has the length given in the bone's data, whatever the bone's
        // scale.
        const Vec2 along = onDisplay(Vec2{bone.toWorld.a, bone.toWorld.b}.normalized());
        list.addLine(std::array{joint, joint + along * skeleton_.data().bones[i].length}, 1, false,
                     state.tinted(aidRed));

        std::array<Vec2, 12> dot;
        // Twelve corners lie 30 degrees apart, so corner 3 is at 90.
        for (std::size_t corner = 0; corner < dot.size(); ++corner)
            dot[corner] = Transform::of(joint, 360.f * corner / dot.size(), 1, 1).apply(Vec2{jointRadius, 0});
        list.addPolygon(dot, state.tinted(aidGreen));
    }
}

void SpineBinding::paintBoundingBox(DrawList& list, const DrawState& state) const {
    if (const auto box = skeleton_.boundingBox()) {
        const std::array corners{onDisplay({box->left, box->top}), onDisplay({box->right, box->top}),
                                 onDisplay({box->right, box->bottom}), onDisplay({box->left, box->bottom})};
        list.addLine(corners, 1, true, state.tinted(aidGreen));
    }
}

} // namespace kipzo
