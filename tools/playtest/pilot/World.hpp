#pragma once

#include "level/LevelMap.hpp"

#include <unordered_map>

namespace kipzo::pilot {

/// Which thing a sight means, to tell one from another; none for a mere place. Only the sight that gave it
/// knows what it stands for, and it never says whether the thing still exists.
class Thing {
public:
    Thing() = default;
    explicit Thing(std::uintptr_t id) : id_(id) {}
    /// The thing that an entity is, for a sight that reads the game's own state.
    static Thing of(const Entity& entity) { return Thing(reinterpret_cast<std::uintptr_t>(&entity)); }

    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(Thing, Thing) = default;
    std::uintptr_t id() const { return id_; }

private:
    std::uintptr_t id_ = 0;
};

/// A box, and a guess at where it is going.
struct Mover {
    Thing entity;
    Rect box;
    Vec2 velocity;
    float fallRate = 0;
    /// How far from its present place it can get.
    Rect leeway{-1e5f, -1e5f, 1e5f, 1e5f};
    /// Of one that circles: where it is, seen from its centre, and radians a second.
    Vec2 arm;
    float turnRate = 0;
    /// Of one whose ways are known: its offset after so many seconds, in place of every guess.
    std::function<Vec2(float)> path;
    /// For a look further ahead: the seconds that have passed already.
    float lead = 0;

    Rect boxIn(float seconds) const;
};

struct Surface : Mover {
    enum class Kind { Firm, Mushroom, Quicksand, Pitcher };

    Kind kind = Kind::Firm;
    /// Until then it lets the hero through.
    float solidIn = 0;
    /// Every box that a travelling platform passes through, its resting one first; empty for one that stays
    /// put.
    std::vector<Rect> stations;
    /// It rests until a switch is pressed.
    bool isParked = false;
    /// Of a mushroom: the side that it throws to, and from where.
    float facing = 1;
    float throwX = 0;
    /// Of a mushroom: how it throws the hero. The speed of the take-off and what slows the rise, and the
    /// speed to the side.
    struct Throw {
        float speed = 0;
        float pull = 0;
        float side = 0;
    };
    Throw throwing;
};

struct Hazard : Mover {
    /// Health; water takes it all.
    int damage = 0;
    bool canBeStomped = false;
};

/// What a player can see of a level at one moment.
struct World {
    std::vector<Surface> surfaces;
    std::vector<Hazard> hazards;
    std::vector<Mover> walls;
    /// A hero below this is lost.
    float bottom = 0;

    /// The part that matters to a hero between two x.
    World between(float left, float right) const;
};

/// Looks at a level again and again, and so learns how things move.
class Lookout {
public:
    World survey(const LevelMap& map);
    /// As of the last survey.
    Mover track(Entity& entity) const;
    /// The same, for a thing that a survey or `track` has named; nothing once it is gone.
    std::optional<Mover> track(Thing thing) const;
    /// The entity that a thing named so far is, while it exists.
    Entity* find(Thing thing) const;

private:
    struct Trail {
        Vec2 position;
        Vec2 velocity;
        float fallRate = 0;
    };

    void follow(const Entity& entity, float elapsed);
    Surface surfaceOf(Entity& platform, const LevelMap& map) const;

    std::unordered_map<const Entity*, Trail> trails_;
    std::unordered_map<const Entity*, Trail> olderTrails_;
    /// What each thing named so far stands for.
    mutable std::unordered_map<std::uintptr_t, Ref<Entity>> named_;
    Millis lastSurvey_{};
};

} // namespace kipzo::pilot
