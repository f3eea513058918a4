/*
 * Keeps two lists, of walls at the torso and platforms at the feet, which note() updates from the
 * contacts that Player::collision() hands on. The other methods combine them with the hero's
 * present position and speed. The entries are references that can become empty, so they are tested
 * before use.
 */
#include "level/hero/Surroundings.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

void Surroundings::note(const Contact& contact) {
    auto* other = contact.otherAs<Entity>();
    const EntityKind kind = kindOfOther(contact);
    if (kind == EntityKind::Wall && contact.selfElement == ELEMENT_TORSO) {
        if (contact.began())
            walls_.emplace_back(*other);
        else if (const auto wall = std::ranges::find(walls_, other, &Ref<Entity>::get); wall != walls_.end())
            walls_.erase(wall);
    } else if (kind == EntityKind::Platform && contact.selfElement == ELEMENT_FEET && !other->haveSpear) {
        // Done at the beginning of a contact as well as at its end, so a platform is listed once
        // and vanished ones are swept out.
        std::erase_if(footholds_,
                      [&](const Foothold& hold) { return !hold.platform || hold.platform.get() == other; });
        // The direction is fixed at the first touch: a ledge entered while rising does not count
        // as landed on when the hero later falls.
        if (contact.began())
            footholds_.push_back({*other, hero_.vy > 0});
    }
}

bool Surroundings::isBlocked() const {
    // With the wall 40 to the right, a vx of 5 gives 200 and blocks, while -5 gives -200 and does
    // not. At rest the product is 0, which counts as blocked.
    return std::ranges::any_of(
        walls_, [this](const Ref<Entity>& wall) { return wall && (wall->x - hero_.x) * hero_.vx >= 0; });
}

float Surroundings::limitPush(float push) const {
    // Just short of a contact, which would set a reflect wall off.
    constexpr float gap = 2;
    const Rect torso = hero_.body()->bounds(ELEMENT_TORSO);
    float room = std::abs(push);
    for (const Rect& wall : wallBoxes()) {
        const bool isAhead = (wall.center().x - hero_.x) * push > 0;
        // Only walls level with the torso count. For a push of -70, a torso that begins at 500 and
        // a wall that ends at 460 leave 500 - 460 - 2 = 38, so the result is -38.
        if (isAhead && wall.top < torso.bottom && wall.bottom > torso.top)
            room = std::min(room, (push > 0 ? wall.left - torso.right : torso.left - wall.right) - gap);
    }
    // An overlap makes the room negative; without the lower bound of 0, copysign would turn it
    // into a push into the wall.
    return std::copysign(std::max(room, 0.f), push);
}

Entity* Surroundings::firmGround() const {
    for (const auto& [platform, wasLandedOn] : footholds_) {
        // The end of a contact is reported a step after the hero has been put elsewhere.
        if (!platform || !platform->body()->bounds().grown(1).intersects(hero_.body()->bounds(ELEMENT_FEET)))
            continue;
        // At a wall, the hero is still beside the cliff and not over it.
        if (wasLandedOn || (walls_.empty() && standsOnWalls(*platform)))
            return platform.get();
    }
    return nullptr;
}

std::vector<Rect> Surroundings::wallBoxes() const {
    std::vector<Rect> boxes;
    for (const Ref<Entity>& other : hero_.map.entities())
        if (other && other->isBodyActive() &&
            (other->entity == EntityKind::Wall || other->entity == EntityKind::ReflectWall))
            boxes.push_back(other->body()->bounds());
    return boxes;
}

bool Surroundings::standsOnWalls(const Entity& platform) const {
    const Rect top = platform.body()->bounds();
    return std::ranges::any_of(wallBoxes(), [&](const Rect& wall) {
        // A platform is the top of a cliff if the middle of a wall's upper edge lies within it.
        return top.contains({wall.center().x, wall.top});
    });
}

} // namespace kipzo
