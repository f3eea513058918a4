/*
 * Finds the display objects under a touch and offers it to them until one consumes it, and tracks
 * which key or button holds which action. Each accepted finger has a record from its Began to its
 * end, and events for a finger without one are dropped. Listeners run in the middle of these
 * methods and may call back in, so state is copied or collected before they are called.
 */
#include "engine/Input.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

namespace {

constexpr float tapTolerance = 24;

/// Adds the objects under a point of the parent's coordinates, and says whether there were any.
bool collectHits(DisplayObject& object, Vec2 point, std::vector<Ref<DisplayObject>>& hits) {
    const bool canBeSeen = object.isVisible && object.alpha > 0;
    // A hidden object still counts if it is hit-testable. A zero scale rules it out in any case,
    // as its transform would have no inverse.
    if ((!canBeSeen && !object.isHitTestable) || object.xScale == 0 || object.yScale == 0)
        return false;
    const Vec2 local = object.transform().inverse().apply(point);
    // The mask's box is brought into the object's own coordinates, where the point already is.
    if (const Mask* mask = object.mask(); mask && !mask->transform().apply(mask->box()).contains(local))
        return false;

    bool isHit = false;
    if (auto* group = dynamic_cast<Group*>(&object)) {
        // The last child is in front, so it is asked first. Children A and B, both hit, give B, A,
        // then the group; a group with no child hit is not hit itself.
        for (std::size_t i = group->numChildren(); i-- > 0;)
            isHit |= collectHits(group->child(i), local, hits);
    } else if (const auto box = object.localBounds()) {
        isHit = box->contains(local);
    }
    if (isHit)
        hits.emplace_back(object);
    return isHit;
}

} // namespace

void Input::setFocus(DisplayObject& object, std::optional<TouchId> id) {
    if (!id)
        focusOfAll_ = object;
    else if (const auto finger = fingers_.find(*id); finger != fingers_.end())
        finger->second.focus = object;
}

void Input::releaseFocus(const DisplayObject& object) {
    // Both kinds of focus are looked through, since one object may hold the common one and those
    // of several fingers.
    if (focusOfAll_.get() == &object)
        focusOfAll_ = nullptr;
    for (auto& [id, finger] : fingers_)
        if (finger.focus.get() == &object)
            finger.focus = nullptr;
}

Ref<DisplayObject> Input::passOn(const DisplayObject& object, const TouchEvent& event) const {
    bool isBehind = false;
    // Hits run front to back, so everything after the object lies behind it. If the object is not
    // under the point at all, nobody gets the touch.
    for (const auto& hit : objectsAt(event.position())) {
        if (isBehind && hit && hit->touch.emit(event))
            return hit;
        isBehind |= hit.get() == &object;
    }
    return nullptr;
}

void Input::sendTouch(TouchPhase phase, TouchId id, Vec2 position) {
    // A second Began for a finger already down keeps its first start. Without multitouch a second
    // finger gets no record, so its later events end at the lookup below.
    if (phase == TouchPhase::Began && (isMultitouch_ || fingers_.empty()))
        fingers_.try_emplace(id, Finger{.start = position});
    const auto found = fingers_.find(id);
    if (found == fingers_.end())
        return;
    found->second.position = position;
    // A copy, because a listener may cancel touches and erase the record; the tap check below also
    // needs the start after the erase.
    const Finger finger = found->second;
    const TouchEvent event{phase, id, position.x, position.y, finger.start.x, finger.start.y, engine_.now()};

    // Found before anyone reacts: what a release puts on the screen must not get that same release as a tap.
    const auto hits = objectsAt(position);
    const Ref<DisplayObject> focus = finger.focus ? finger.focus : focusOfAll_;
    if (focus)
        focus->touch.emit(event);
    else
        std::ranges::any_of(hits, [&](const auto& hit) { return hit && hit->touch.emit(event); });

    // Erased only after the listeners have run, so they can still set or release this finger's
    // focus.
    if (event.isOver())
        fingers_.erase(id);
    if (phase == TouchPhase::Ended && (position - finger.start).length() <= tapTolerance)
        std::ranges::any_of(hits, [&](const auto& hit) { return hit && hit->tap.emit({event.x, event.y}); });
}

void Input::cancelTouches() {
    // Ends because sendTouch erases the finger on Cancelled.
    while (!fingers_.empty())
        sendTouch(TouchPhase::Cancelled, fingers_.begin()->first, fingers_.begin()->second.position);
}

void Input::pressAction(ActionSource source, std::span<const Action> choices) {
    // A repeated press from a source that already holds an action changes nothing.
    if (heldActions_.contains(source))
        return;
    for (const Action action : choices) {
        const bool isHeld =
            std::ranges::any_of(heldActions_, [&](const auto& held) { return held.second == action; });
        // An action held by another source is joined without a second signal. If no choice is held
        // or taken, nothing is recorded and the later release is ignored.
        if (isHeld || actionPressed.emit(action)) {
            heldActions_[source] = action;
            return;
        }
    }
}

void Input::releaseAction(ActionSource source) {
    const auto found = heldActions_.find(source);
    if (found == heldActions_.end())
        return;
    const Action action = found->second;
    // Erased first, so that the check below sees just the other sources.
    heldActions_.erase(found);
    if (std::ranges::none_of(heldActions_, [&](const auto& held) { return held.second == action; }))
        actionReleased.emit(action);
}

void Input::releaseActions(std::optional<int> device) {
    std::vector<ActionSource> sources;
    for (const auto& [source, action] : heldActions_)
        if (!device || source.device == *device)
            sources.push_back(source);
    // The sources were collected beforehand because each release erases from the map; one that a
    // listener has already released is skipped.
    for (const ActionSource source : sources)
        releaseAction(source);
}

std::vector<Ref<DisplayObject>> Input::objectsAt(Vec2 position) const {
    std::vector<Ref<DisplayObject>> hits;
    collectHits(engine_.stage, position, hits);
    return hits;
}

} // namespace kipzo
