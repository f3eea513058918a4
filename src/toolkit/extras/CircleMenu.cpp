/*
 * Sets items evenly around a ring and turns the ring to bring a tapped one to the top. An
 * invisible circle receives the touches and hands them to `onTouch`. A press stops a running turn
 * and notes the item and the angles; the release passes the touch to the top item or starts a
 * tween that calls `setRotation` at each step. The items' places follow from `angle_` and their
 * order in `items()`.
 */
#include "toolkit/extras/CircleMenu.hpp"

#include "engine/Shapes.hpp"
#include "toolkit/Toolkit.hpp"

namespace kipzo {

namespace {

constexpr float fullTurn = 360;
// The y axis points down, so negative angles lie above the centre.
constexpr float straightUp = -90;
constexpr Millis shortestTurn = 250ms;
constexpr Millis timePerDegree = 5ms;

float wrapped(float degrees) {
    // -90 becomes 270, and 725 becomes 5.
    const float turned = degrees - fullTurn * std::floor(degrees / fullTurn);
    // A hair below zero rounds up to a full turn.
    return turned < fullTurn ? turned : 0;
}

Task growOut(DisplayObject& item) {
    // Notes the final place and scale before the next lines overwrite them.
    const TransitionParams toPlace{
        .x = item.x, .y = item.y, .xScale = item.xScale, .yScale = item.yScale, .time = 300ms};
    item.setPosition({});
    item.setScale(0.1f);
    co_await item.transitionTo(toPlace);
    co_await Effect::zoom(item, item.xScale, 100ms);
}

} // namespace

CircleMenu::CircleMenu(Toolkit& toolkit, const Params& params)
    : TouchWidget(toolkit), radius_(params.radius), maxRadius_(params.radius + params.itemWidth / 2),
      itemGroup_(add<Group>()) {
    auto& inputPlane = add<Circle>(maxRadius_);
    inputPlane.isVisible = false;
    // Keeps the circle touchable although it is not drawn.
    inputPlane.isHitTestable = true;
    inputPlane.touch.connect(*this, [this](const TouchEvent& event) { return onTouch(event); });
}

DisplayObject& CircleMenu::addItem(DisplayObjectPtr item) {
    DisplayObject& added = itemGroup_.insertAt(0, std::move(item));
    if (itemGroup_.numChildren() > 1)
        setRotation(angle_);
    return added;
}

void CircleMenu::setRotation(float value) {
    angle_ = wrapped(value);
    const auto all = items();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // At angle 0, four items stand at -90, 0, 90 and 180 degrees: top, right, bottom and left.
        const float radians = toRadians(angle_ + straightUp + fullTurn / all.size() * i);
        all[i]->setPosition(Vec2{std::cos(radians), std::sin(radians)} * radius_);
    }
}

void CircleMenu::showItem(Callback onDone) {
    const auto all = items();
    // Just the last item carries `onDone`, so it does not run once per item.
    for (DisplayObject* item : all)
        growOut(*item).then(item == all.back() ? onDone : Callback{});
}

DisplayObject* CircleMenu::findChildrenAt(Vec2 point) const {
    DisplayObject* found = nullptr;
    for (DisplayObject* item : items())
        if (item->contentBounds().contains(point))
            found = item;
    return found;
}

DisplayObject* CircleMenu::getNearestItem() const {
    const auto all = items();
    return all.empty() ? nullptr : std::ranges::min(all, {}, &DisplayObject::y);
}

bool CircleMenu::onPress(const TouchEvent& event) {
    DisplayObject* item = findChildrenAt(event.position());
    // The engine finds touches by the box around the circle.
    if (!item && contentToLocal(event.position()).length() > maxRadius_)
        return false;
    // Must come before `angle_` is noted, or the running turn would move the ring on.
    currentTransition_.cancel();
    oldAngle_ = angle_;
    touchedItem_ = item;
    if (item && item == getNearestItem())
        item->touch.emit(event);
    startRotation_ = polarAngle(event);
    gainFocus(event.id);
    startRotate.emit();
    return true;
}

bool CircleMenu::onRelease(const TouchEvent& event) {
    releaseFocus();
    DisplayObject* item = std::exchange(touchedItem_, nullptr).get();
    if (!item)
        return false;
    if (item == getNearestItem()) {
        item->touch.emit(event);
    } else {
        // For a tap that does not move, this is its polar angle less the ring's angle: at 90
        // degrees, with the ring at 0, the turn takes 250 + 5 * 90 = 700 ms.
        const float spread = startRotation_ - (polarAngle(event) - startRotation_ + oldAngle_);
        turnToTop(*item, shortestTurn + timePerDegree * std::abs(spread));
    }
    return true;
}

void CircleMenu::onRemove() {
    engine().print("remove circle -----------");
}

std::vector<DisplayObject*> CircleMenu::items() const {
    std::vector<DisplayObject*> all;
    // `addItem` puts each new item at index 0, so counting down gives the order of adding.
    for (std::size_t i = itemGroup_.numChildren(); i-- > 0;)
        all.push_back(&itemGroup_.child(i));
    return all;
}

float CircleMenu::polarAngle(const TouchEvent& event) const {
    const Vec2 point = contentToLocal(event.position());
    return point.x == 0 && point.y < 0 ? straightUp : wrapped(toDegrees(std::atan2(point.y, point.x)));
}

void CircleMenu::turnToTop(const DisplayObject& item, Millis time) {
    const auto all = items();
    const float angleOffset = fullTurn / all.size() * (std::ranges::find(all, &item) - all.begin());
    // Takes the shorter way round. With four items at angle 0, the second has an offset of 90; the
    // way of 270 exceeds half a turn and becomes -90.
    float way = fullTurn - angleOffset - angle_;
    if (std::abs(way) > fullTurn / 2)
        way -= std::copysign(fullTurn, way);
    currentTransition_ = tween({.time = time, .easing = easing::outQuad},
                               [this, from = angle_, way](float share) { setRotation(from + way * share); });
    currentTransition_.then([this] { stopRotate.emit(); });
}

} // namespace kipzo
