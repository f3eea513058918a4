#include "playtest/pilot/Eyes.hpp"

#include "level/LifeBar.hpp"

namespace kipzo::pilot {

namespace {

/// How far below the hero's middle its feet rest on what it stands on.
constexpr float footDepth = 66;

/// A squashed mushroom and a tipped log look so only for a while.
bool looksChanged(const Glance& glance) {
    return glance.look == Look::Mushroom ? glance.animation == "onAction"
                                         : glance.look == Look::Log && glance.tipped != 0;
}

} // namespace

void Eyes::learn(const Sighting& sighting) {
    // Only what is watched from one frame to the next shows how long anything lasts.
    const bool isNext = sighting.time - learntAt_ < frameTime * 1.5;
    learntAt_ = sighting.time;
    for (const auto& [serial, memory] : memories_) {
        const Look look = memory.last.look;
        if ((look != Look::Mushroom && look != Look::Log) || memory.seenAt != sighting.time)
            continue;
        const bool isChanged = looksChanged(memory.last);
        Change& change = changes_[serial];
        const bool isWatched = isNext && sighting.time - change.seenAt < frameTime * 1.5;
        if (isChanged && (!change.isChanged || !isWatched)) {
            change.since = isWatched ? std::optional(sighting.time) : std::nullopt;
        } else if (!isChanged && change.isChanged && isWatched && change.since) {
            std::optional<float>& learnt =
                look == Look::Mushroom ? lessons_.mushroomChange : lessons_.logChange;
            // A harder landing keeps a log down longer, so the longest seen is the one to allow for.
            learnt = std::max(learnt.value_or(0), toSeconds(sighting.time - *change.since));
        }
        change.isChanged = isChanged;
        change.seenAt = sighting.time;
    }
    watchThrow(sighting, isNext);
}

void Eyes::watchThrow(const Sighting& sighting, bool isNext) {
    const std::optional<Flyer>& hero = sighting.hero;
    if (!hero || !isNext) {
        throwTrail_.clear();
        return;
    }
    if (hero->windUp > 0) {
        // Crouched on a mushroom, the hero is about to be thrown from where it is.
        const bool isOnMushroom = std::ranges::any_of(memories_, [&](const auto& entry) {
            const Glance& last = entry.second.last;
            return last.look == Look::Mushroom && entry.second.seenAt == sighting.time &&
                   hero->position.x > last.box.left && hero->position.x < last.box.right &&
                   std::abs(hero->position.y + footDepth - last.box.top) < 60;
        });
        throwTrail_.clear();
        if (isOnMushroom)
            throwTrail_.push_back(hero->position);
        return;
    }
    if (throwTrail_.empty())
        return;
    throwTrail_.push_back(hero->position);
    if (throwTrail_.size() < 3)
        return;
    // The first two steps up show how fast it was thrown, how fast to the side, and what slows the rise.
    constexpr auto fps = static_cast<float>(framesPerSecond);
    const Vec2 first = (throwTrail_[1] - throwTrail_[0]) * fps;
    const Vec2 second = (throwTrail_[2] - throwTrail_[1]) * fps;
    const float pull = (second.y - first.y) * fps;
    if (first.y < 0 && pull > 0)
        lessons_.throwing =
            Surface::Throw{.speed = -first.y + pull / fps, .pull = pull, .side = std::abs(first.x)};
    throwTrail_.clear();
}

float Eyes::openFor(std::size_t serial, const Memory& memory) const {
    if (!looksChanged(memory.last))
        return 0;
    const std::optional<float>& learnt =
        memory.last.look == Look::Mushroom ? lessons_.mushroomChange : lessons_.logChange;
    // Until it has been watched come back, a changed one is not trusted to hold while it looks so; one out of
    // sight is taken to have come back by the time the hero is there.
    if (!learnt)
        return isInSight(memory) ? never : 0;
    const auto change = changes_.find(serial);
    const Sighting* seen = latest();
    const float past = change != changes_.end() && change->second.since && seen
                           ? toSeconds(seen->time - *change->second.since)
                           : 0;
    return std::max(*learnt - past, toSeconds(frameTime));
}

bool Eyes::isMissing(const Glance& item) const {
    // The quest slots of the HUD show what is still missing, each by the picture of what it gathers; while
    // they are hidden, any item is worth taking.
    const Sighting* seen = latest();
    if (!seen || seen->slots.empty())
        return true;
    const auto slot = std::ranges::find(seen->slots, item.skeleton, &SlotSight::picture);
    if (!item.skeleton.empty() && slot != seen->slots.end())
        return !slot->isFull && slot->count && slot->count->first < slot->count->second;
    // An empty slot waits for a single item that it has no picture of.
    return std::ranges::any_of(seen->slots, [](const SlotSight& other) { return other.picture.empty(); });
}

int Eyes::health(const LevelMap&) const {
    const Sighting* seen = latest();
    return seen && seen->health ? static_cast<int>(std::lround(*seen->health * LifeBar::maxLife))
                                : LifeBar::maxLife;
}

} // namespace kipzo::pilot
