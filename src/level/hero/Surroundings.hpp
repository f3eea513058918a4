#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// The walls and the ground around the hero. Bodies only report contacts, so this is all that keeps the hero
/// out of them.
class Surroundings {
public:
    explicit Surroundings(const Player& hero) : hero_(hero) {}

    /// Takes every contact of the hero, whether it begins or ends.
    void note(const Contact& contact);

    /// The hero's torso is at a wall that its speed leads into.
    bool isBlocked() const;
    /// As much of a sideways push as takes the hero into no wall.
    float limitPush(float push) const;
    /// Ground that the hero's feet are in and must not sink through: what it last came down on, or the top of
    /// a cliff. Null for a ledge that it is only passing from below.
    Entity* firmGround() const;

private:
    struct Foothold {
        Ref<Entity> platform;
        bool wasLandedOn;
    };

    std::vector<Rect> wallBoxes() const;
    bool standsOnWalls(const Entity& platform) const;

    const Player& hero_;
    std::vector<Ref<Entity>> walls_;
    std::vector<Foothold> footholds_;
};

} // namespace kipzo
