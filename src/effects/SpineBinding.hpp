#pragma once

#include "engine/DisplayObject.hpp"
#include "engine/skeleton/Skeleton.hpp"

namespace kipzo {

/// Draws a skeleton, which must outlive it, as it stood at the last `updateWorldTransform`.
class SpineBinding : public DisplayObject {
public:
    struct Picture {
        Frame frame;
        float scale = 1;
    };
    /// Asked once for each attachment that a slot shows. With no answer the slot stays empty for good.
    using ImageMaker = std::function<std::optional<Picture>(const skeleton::Attachment&)>;

    SpineBinding(Engine& engine, skeleton::Skeleton& skeleton, ImageMaker createImage);

    /// Drawing aids: the bones, and the box around the bounding-box attachments.
    bool debug = false;
    bool debugAabb = false;

    /// Poses the bones, then the pictures. A slot that shows its first picture lies on top of the others
    /// until an animation sets the draw order.
    void updateWorldTransform();

    /// Of the pictures that are shown.
    std::optional<Rect> localBounds() const override;

protected:
    void paint(DrawList& list, const DrawState& state) const override;

private:
    struct SlotImage {
        const skeleton::Attachment* attachment;
        Picture picture;
    };

    struct SlotHolder {
        std::vector<SlotImage> images;
        std::size_t currentImage = 0;
        skeleton::Placement placement;
        float alpha = 1;
        bool isVisible = false;
        bool failed = false;
        bool rotationWarning = false;

        const Picture& picture() const { return images[currentImage].picture; }
        Transform transform() const;
    };

    void updateSlot(int slot);
    bool showImage(SlotHolder& holder, const skeleton::Attachment& attachment) const;
    void warnOfUnevenScale(int slot);
    void restack();
    void paintBones(DrawList& list, const DrawState& state) const;
    void paintBoundingBox(DrawList& list, const DrawState& state) const;

    skeleton::Skeleton& skeleton_;
    ImageMaker createImage_;
    /// By slot.
    std::vector<SlotHolder> holders_;
    /// The slots that have shown a picture, back first.
    std::vector<int> stack_;
};

} // namespace kipzo
