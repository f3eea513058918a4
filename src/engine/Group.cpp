#include "engine/Group.hpp"

namespace kipzo {

void Group::insertAt(std::size_t index, DisplayObject& object) {
    if (object.isDestroyed())
        return;
    if (!object.parent_)
        throw Error("An object without a parent must be handed over with its std::unique_ptr");
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent_)
        if (ancestor == &object)
            throw Error("A group cannot be put into itself");
    adopt(index, object.parent_->release(object));
}

void Group::removeAllChildren() {
    while (isAlive() && !children_.empty()) {
        if (children_.back()->isAlive())
            children_.back()->remove();
        else
            children_.pop_back();
    }
}

Transition Group::moveLoc(Vec2 offset, Millis time) {
    return transitionTo({.x = x - offset.x, .y = y - offset.y, .time = time});
}

Transform Group::transform() const {
    if (!anchorChildren)
        return DisplayObject::transform();
    const Rect box = localBounds().value_or(Rect{});
    return DisplayObject::transform() *
           Transform{.tx = -box.left - anchorX * box.width(), .ty = -box.top - anchorY * box.height()};
}

void Group::paint(DrawList& list, const DrawState& state) const {
    for (const auto& child : children_)
        child->draw(list, state);
}

void Group::adopt(std::size_t index, std::unique_ptr<DisplayObject> object) {
    DisplayObject& adopted = *object;
    adopted.parent_ = this;
    children_.insert(children_.begin() + std::min(index, children_.size()), std::move(object));
    if (isDestroyed())
        adopted.retire();
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& object) {
    // From the front, where the short-lived objects are.
    const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                    [&](const auto& child) { return child.get() == &object; });
    auto released = std::move(*found);
    children_.erase(std::next(found).base());
    object.parent_ = nullptr;
    return released;
}

void Group::retire() {
    DisplayObject::retire();
    // A child's onRemove may remove its siblings.
    for (std::size_t i = children_.size(); i-- > 0;)
        if (i < children_.size())
            children_[i]->retire();
}

std::optional<Rect> Group::boundsUnder(const Transform& outer) const {
    std::optional<Rect> bounds;
    for (const auto& child : children_)
        if (const auto box = child->boundsUnder(outer * child->transform()))
            bounds = bounds ? bounds->united(*box) : box;
    return bounds;
}

} // namespace kipzo
