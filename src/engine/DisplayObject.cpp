/*
 * Runs the life of an object in the display tree and draws it. Removal takes the object from its
 * parent, hands its memory to the engine and retires it. Drawing goes down the tree with a state
 * that gathers transform, tint and blend mode, while content coordinates come from walking up
 * through the parents.
 */
#include "engine/DisplayObject.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

DisplayObject::DisplayObject(Engine& engine) : Actor(engine) {
    ++engine.objectCount_;
}

DisplayObject::~DisplayObject() {
    // A removed object was already taken off the count in `retire`; this covers one destroyed
    // while still alive.
    if (isAlive())
        --engine().objectCount_;
    endLife();
}

void DisplayObject::setPosition(Vec2 position) {
    x = position.x;
    y = position.y;
}

void DisplayObject::scale(float xFactor, float yFactor) {
    xScale *= xFactor;
    yScale *= yFactor;
}

void DisplayObject::toFront() {
    if (parent_ && isAlive())
        parent_->insert(*this);
}

void DisplayObject::toBack() {
    if (parent_ && isAlive())
        parent_->insertAt(0, *this);
}

void DisplayObject::remove() {
    if (isDestroyed())
        return;
    // Giving ownership to the engine's list keeps `this` valid for the `retire` call below.
    if (parent_)
        engine().removed_.push_back(parent_->release(*this));
    retire();
}

void DisplayObject::retire() {
    if (isDestroyed())
        return;
    // Life ends first, so a removal called again from `onRemove` returns at the top instead of
    // counting down twice.
    endLife();
    --engine().objectCount_;
    body_.reset();
    onRemove();
}

Rect DisplayObject::contentBounds() const {
    const Transform toContent = contentTransform();
    return boundsUnder(toContent).value_or(Rect::at({toContent.tx, toContent.ty}, {}));
}

std::optional<Rect> DisplayObject::boundsUnder(const Transform& outer) const {
    const auto box = localBounds();
    return box ? std::optional(outer.apply(*box)) : std::nullopt;
}

Transform DisplayObject::contentTransform() const {
    return parent_ ? parent_->contentTransform() * transform() : transform();
}

Mask& DisplayObject::setMask(Mask mask) {
    mask_ = std::make_unique<Mask>(std::move(mask));
    return *mask_;
}

Transition DisplayObject::transitionTo(const TransitionParams& params) {
    return engine().transitions.start(*this, this, params);
}

Transition DisplayObject::transitionFrom(const TransitionParams& params) {
    return engine().transitions.startFrom(*this, params);
}

Body& DisplayObject::addBody(const BodyParams& params) {
    body_ = std::make_unique<Body>(engine().physics, *this, params);
    return *body_;
}

void DisplayObject::setBodyActive(bool isActive) {
    if (body_)
        body_->setActive(isActive);
}

void DisplayObject::draw(DrawList& list, const DrawState& parentState) const {
    if (!isVisible || alpha <= 0)
        return;
    // Only the upper end of alpha needs a cap: 1.5 counts as 1, and zero or less has already
    // returned.
    DrawState state = parentState.tinted({tint.r, tint.g, tint.b, tint.a * std::min(alpha, 1.f)});
    state.transform = parentState.transform * transform();
    if (blendMode != BlendMode::Normal)
        state.blendMode = blendMode;
    if (!mask_) {
        paint(list, state);
    } else if (list.beginMask(*mask_, state.transform)) {
        paint(list, state);
        list.endMask();
    }
}

} // namespace kipzo
