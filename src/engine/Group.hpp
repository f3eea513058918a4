#pragma once

#include "engine/DisplayObject.hpp"

namespace kipzo {

/// A display object made of others, which it owns and draws from the first, at the back, to the last.
class Group : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    /// Makes the group honour its anchor, on the bounds of its children.
    bool anchorChildren = false;

    /// Makes a child at the front. A leading `Engine&` may be left out: `add<Rectangle>(Size{8, 8})`.
    template <class T, class... Args>
    T& add(Args&&... args) {
        if constexpr (std::is_constructible_v<T, Args...>)
            return insert(std::make_unique<T>(std::forward<Args>(args)...));
        else
            return insert(std::make_unique<T>(engine(), std::forward<Args>(args)...));
    }

    /// Takes over a new object, at the front or at that index from the back.
    template <class T>
    T& insert(std::unique_ptr<T> object) {
        return insertAt(children_.size(), std::move(object));
    }
    template <class T>
    T& insertAt(std::size_t index, std::unique_ptr<T> object) {
        T& inserted = *object;
        adopt(index, std::move(object));
        return inserted;
    }

    /// Moves an object here from its parent, keeping its x and y. Does nothing with a removed one.
    void insert(DisplayObject& object) { insertAt(children_.size(), object); }
    void insertAt(std::size_t index, DisplayObject& object);

    std::size_t numChildren() const { return children_.size(); }
    DisplayObject& child(std::size_t index) const { return *children_.at(index); }
    void removeAllChildren();

    /// A group as a camera: its location is the point of it that lies on the origin of its parent.
    void setLoc(Vec2 location) { setPosition(-location); }
    Vec2 getLoc() const { return -position(); }
    Transition moveLoc(Vec2 offset, Millis time);
    /// It is its own camera and stage and is always up to date; its world is measured as the window is.
    Group& camera() { return *this; }
    Group& currentStage() { return *this; }
    void forceUpdate() {}
    static Vec2 worldToWnd(Vec2 point) { return point; }
    static Vec2 wndToWorld(Vec2 point) { return point; }

    std::optional<Rect> localBounds() const override { return boundsUnder({}); }
    Transform transform() const override;

protected:
    void paint(DrawList& list, const DrawState& state) const override;

private:
    friend class DisplayObject;
    void adopt(std::size_t index, std::unique_ptr<DisplayObject> object);
    std::unique_ptr<DisplayObject> release(DisplayObject& object);
    void retire() override;
    std::optional<Rect> boundsUnder(const Transform& outer) const override;

    std::vector<std::unique_ptr<DisplayObject>> children_;
};

} // namespace kipzo
