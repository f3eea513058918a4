#include "playtest/pilot/Footing.hpp"

namespace kipzo::pilot {

namespace {

/// How far from a drawing's top the hero may turn and still be taken to stand on it.
constexpr float standingReach = 60;
/// Of a fall past a drawn side: how far below where the drawing would have held, and how far the feet
/// overlapped the drawing at most, for a miss at its edge rather than a fall through a gap.
constexpr float missedBy = 12;
constexpr float missedByUnknown = 40;
constexpr float widestMiss = 40;

std::uint64_t keyOf(Look look, std::uint64_t picture) {
    return picture ^ (static_cast<std::uint64_t>(look) << 56);
}

std::uint64_t keyOf(const Glance& glance) {
    return keyOf(glance.look, glance.picture);
}

/// Ground that holds whoever lands on it, as a mushroom that throws, a plant that swallows or a log that
/// tips may not.
bool isFooting(Look look) {
    return look == Look::Ground || look == Look::Quicksand;
}

/// Drawn, with its top on the screen.
bool showsTop(const Glance& glance, const Rect& view) {
    return glance.drawn && glance.drawn->top > view.top + 1;
}

} // namespace

void Footing::watch(const Sighting& sighting) {
    if (!sighting.hero) {
        last_.reset();
        wasCrouched_ = false;
        return;
    }
    const Vec2 place = sighting.hero->position;
    if (last_)
        learnSides(*last_, place, sighting);
    // The hero crouches where its feet have come down, until it takes off again; it may sink a little
    // further meanwhile.
    const bool isCrouched = sighting.hero->windUp > 0;
    if (isCrouched && (!wasCrouched_ || place.y > crouched_.y)) {
        crouched_ = place;
        under_.clear();
        for (const Glance& thing : sighting.things)
            if (isSurface(thing.look) && showsTop(thing, sighting.view) &&
                std::abs(place.y + standingDepth - thing.drawn->top) < standingReach)
                under_.push_back({thing.look, thing.picture, *thing.drawn});
    }
    if (!isCrouched && wasCrouched_)
        learnStanding();
    wasCrouched_ = isCrouched;
    last_ = place;
}

void Footing::learnStanding() {
    const float line = crouched_.y + standingDepth;
    const Under* nearest = nullptr;
    for (const Under& thing : under_) {
        const float below = line - thing.box.top;
        if (below > -standingReach / 4 && below < standingReach &&
            crouched_.x > thing.box.left - feetHalfWidth && crouched_.x < thing.box.right + feetHalfWidth &&
            (!nearest || std::abs(below) < std::abs(line - nearest->box.top)))
            nearest = &thing;
    }
    if (!nearest)
        return;
    // Each landing comes down a little deeper or shallower, within a frame's fall; over several, the mean.
    Hold& hold = holds_[keyOf(nearest->look, nearest->picture)];
    hold.look = nearest->look;
    const float below = line - nearest->box.top;
    hold.below = hold.below ? (*hold.below * static_cast<float>(hold.bounces) + below) /
                                  static_cast<float>(hold.bounces + 1)
                            : below;
    hold.bounces = std::min(hold.bounces + 1, 8);
}

void Footing::learnSides(Vec2 from, Vec2 to, const Sighting& sighting) {
    if (to.y <= from.y)
        return;
    const float feetLeft = to.x - feetHalfWidth;
    const float feetRight = to.x + feetHalfWidth;
    for (const Glance& thing : sighting.things) {
        if (!isFooting(thing.look) || !showsTop(thing, sighting.view))
            continue;
        const Rect& box = *thing.drawn;
        if (feetRight <= box.left || feetLeft >= box.right)
            continue;
        Hold& hold = holds_[keyOf(thing)];
        hold.look = thing.look;
        const float line = box.top + hold.below.value_or(0) + (hold.below ? missedBy : missedByUnknown);
        if (from.y + standingDepth > line || to.y + standingDepth <= line)
            continue;
        // The feet were over the drawing, and went on past where it would have held them.
        if (to.x >= box.center().x && box.right < sighting.view.right - 1 &&
            box.right - feetLeft <= widestMiss)
            hold.right = std::max(hold.right, box.right - feetLeft + 1);
        else if (to.x < box.center().x && box.left > sighting.view.left + 1 &&
                 feetRight - box.left <= widestMiss)
            hold.left = std::max(hold.left, feetRight - box.left + 1);
    }
}

std::optional<float> Footing::standingLine(const Glance& glance) const {
    const auto hold = holds_.find(keyOf(glance));
    if (hold != holds_.end() && hold->second.below)
        return hold->second.below;
    // A picture not bounced on yet holds as others of its look have, on the whole.
    float sum = 0;
    int count = 0;
    for (const auto& [key, other] : holds_)
        if (other.below && other.look == glance.look) {
            sum += *other.below;
            ++count;
        }
    return count > 0 ? std::optional(sum / static_cast<float>(count)) : std::nullopt;
}

Rect Footing::holding(const Glance& glance, const Rect& box) const {
    // Only the top of a drawing holds: a ledge drawn as a pillar is not landed on from the side.
    Rect held = box;
    held.top = std::min(box.top + standingLine(glance).value_or(0), box.bottom);
    held.bottom = std::min(box.bottom, held.top + holdingDepth);
    const auto found = holds_.find(keyOf(glance));
    if (found == holds_.end())
        return held;
    const Hold& hold = found->second;
    held.left = box.left + hold.left;
    held.right = box.right - hold.right;
    if (held.right < held.left)
        held.left = held.right = box.center().x;
    return held;
}

} // namespace kipzo::pilot
