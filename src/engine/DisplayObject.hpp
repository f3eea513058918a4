#pragma once

#include "engine/Actor.hpp"
#include "engine/DrawList.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"

#include <string>

namespace kipzo {

class Group;

/// Anything in the display tree. Its parent group owns it; until it has one, the `std::unique_ptr` that made
/// it does, it is not drawn, and its coordinates are those of the content area.
class DisplayObject : public Actor {
public:
    explicit DisplayObject(Engine& engine);
    ~DisplayObject() override;

    float x = 0;
    float y = 0;
    float xScale = 1;
    float yScale = 1;
    /// Clockwise degrees.
    float rotation = 0;
    float alpha = 1;
    /// The point of the object that lies on (x, y), as shares of its size. Groups have their origin instead.
    float anchorX = 0.5f;
    float anchorY = 0.5f;
    /// Multiplies the colours of this object and its children.
    Color tint;
    /// Passed on to children that have none of their own.
    BlendMode blendMode = BlendMode::Normal;
    bool isVisible = true;
    /// Receives touches even while it cannot be seen.
    bool isHitTestable = false;
    std::string name;

    InputSignal<TouchEvent> touch;
    InputSignal<TapEvent> tap;

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 position);
    void translate(Vec2 offset) { setPosition(position() + offset); }
    /// Sets both scales.
    void setScale(float value) { xScale = yScale = value; }
    /// Multiplies the scales.
    void scale(float xFactor, float yFactor);
    void scale(float factor) { scale(factor, factor); }

    Group* parent() const { return parent_; }
    void toFront();
    void toBack();

    /// Takes effect at once, for the children too: nothing of it is drawn, touched or called any more, and
    /// every Ref to it is empty. The memory lasts until the end of the frame, so an object may remove itself
    /// in its own handler. A second removal does nothing.
    void remove();
    bool isDestroyed() const { return !isAlive(); }

    /// What the object covers in its own coordinates, hidden children included; nothing for an empty group.
    virtual std::optional<Rect> localBounds() const = 0;
    /// Before the object's own scale and rotation.
    float width() const { return localBounds().value_or(Rect{}).width(); }
    float height() const { return localBounds().value_or(Rect{}).height(); }

    /// In content coordinates, with every scale and rotation up to the stage. For an empty group, its origin.
    Rect contentBounds() const;
    float contentWidth() const { return contentBounds().width(); }
    float contentHeight() const { return contentBounds().height(); }

    /// From the object's own coordinates to its parent's, and to those of the content area.
    virtual Transform transform() const { return Transform::of(position(), rotation, xScale, yScale); }
    Transform contentTransform() const;
    /// Without an argument, where the object's origin is on the screen.
    Vec2 localToContent(Vec2 point = {}) const { return contentTransform().apply(point); }
    Vec2 contentToLocal(Vec2 point) const { return contentTransform().inverse().apply(point); }

    Mask& setMask(Mask mask);
    void clearMask() { mask_.reset(); }
    Mask* mask() const { return mask_.get(); }

    Transition transitionTo(const TransitionParams& params);
    /// Jumps to the given values and moves back to the present ones.
    Transition transitionFrom(const TransitionParams& params);

    /// Replaces any earlier body.
    Body& addBody(const BodyParams& params);
    void removeBody() { body_.reset(); }
    Body* body() const { return body_.get(); }
    /// Does nothing without a body.
    void setBodyActive(bool isActive);
    bool isBodyActive() const { return body_ && body_->isActive(); }

    /// A contact of this object's body has begun or ended.
    virtual void collision(const Contact&) {}

    void draw(DrawList& list, const DrawState& parentState) const;

protected:
    /// Draws the object in its own coordinates.
    virtual void paint(DrawList& list, const DrawState& state) const = 0;

    /// Called once when the object is removed, alone or with an ancestor. It is no longer alive by then.
    virtual void onRemove() {}

    /// A box of that size, placed by the anchor.
    Rect anchoredBox(Size size) const {
        return Rect::at({-anchorX * size.width, -anchorY * size.height}, size);
    }

private:
    friend class Group;
    virtual void retire();
    virtual std::optional<Rect> boundsUnder(const Transform& outer) const;

    Group* parent_ = nullptr;
    std::unique_ptr<Mask> mask_;
    std::unique_ptr<Body> body_;
};

} // namespace kipzo
