#pragma once

#include "engine/DisplayObject.hpp"

namespace kipzo {

/// A still picture at its natural size, one unit to a pixel.
class Image : public DisplayObject {
public:
    Image(Engine& engine, Frame frame) : DisplayObject(engine), frame_(std::move(frame)) {}
    /// A whole image resource. Throws when it cannot be read.
    Image(Engine& engine, const std::string& file);

    virtual const Frame& frame() const { return frame_; }

    std::optional<Rect> localBounds() const override { return anchoredBox(frame().size); }

protected:
    void paint(DrawList& list, const DrawState& state) const override;

private:
    Frame frame_;
};

/// An image stretched to any size while its borders keep theirs.
class NinePatch : public DisplayObject {
public:
    /// `border` is the share of the image, on each side, that does not stretch.
    NinePatch(Engine& engine, const std::string& file, float border, Size initialSize);

    Size size;

    std::optional<Rect> localBounds() const override { return anchoredBox(size); }

protected:
    void paint(DrawList& list, const DrawState& state) const override;

private:
    TexturePtr texture_;
    float border_;
};

} // namespace kipzo
