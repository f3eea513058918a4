#pragma once

#include "playtest/pilot/Chart.hpp"

#include <deque>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace kipzo::pilot {

/// All that a pilot may know of a level. The planner, the chart and the flight model take what it gives, so
/// the pilot that reads the game's own state and the one that has only a player's eyes steer alike.
class Sight {
public:
    virtual ~Sight() = default;

    /// A level of the stage with this key has begun: a new one, or the same stage again after a game over.
    virtual void enter([[maybe_unused]] const LevelMap& map, [[maybe_unused]] const std::string& stage) {}

    /// Once a frame, with the hero as it is now, or null while there is none.
    virtual void look(const LevelMap& map, const std::optional<Flyer>& hero) = 0;
    /// The sideways speed that the pilot has just asked of the hero.
    virtual void steered([[maybe_unused]] float speed) {}
    /// The hero as far as this sight can tell, from the hero as it is now; nothing until it has been seen.
    virtual std::optional<Flyer> hero(const Flyer& now) const = 0;
    virtual World survey(const LevelMap& map) = 0;
    /// As of the last survey.
    virtual Mover track(Entity& entity) const = 0;
    /// What to head for, the most pressing first; the hints come first of all.
    virtual std::vector<std::vector<Goal>> goals(const LevelMap& map) = 0;
    virtual std::vector<Goal> hints(const LevelMap& map) const = 0;
    /// Where to look when nothing is known to head for, the most promising first.
    virtual std::vector<std::vector<Goal>> frontier([[maybe_unused]] const Chart& chart) { return {}; }
    /// A goal that the hero has tried long enough to reach, which it may look past from now on.
    virtual void giveUp([[maybe_unused]] const Goal& goal) {}
    /// The goal has been met, by the hero that is seen there.
    virtual bool hasMet(const Goal& goal, const Player& hero, const Flyer& seen) const = 0;
    /// Something has come into view that the chart lacks.
    virtual bool hasSeenMore() = 0;

    virtual bool isFight(const LevelMap& map) const = 0;
    virtual Goal fightGoal(const LevelMap& map) const = 0;
    /// Corrects a survey by what is known to be coming.
    virtual void foresee(World& world, const LevelMap& map) const = 0;

    /// For a report: what it had seen around the place where the hero died, and of the level.
    virtual std::string describe([[maybe_unused]] Vec2 place) const { return ""; }
    virtual std::string summary() const { return ""; }
};

/// Reads everything: every course and orbit, every switch's links, the stage's hints.
class FullSight : public Sight {
public:
    void look(const LevelMap&, const std::optional<Flyer>&) override {}
    std::optional<Flyer> hero(const Flyer& now) const override { return now; }
    World survey(const LevelMap& map) override { return lookout_.survey(map); }
    Mover track(Entity& entity) const override { return lookout_.track(entity); }
    std::vector<std::vector<Goal>> goals(const LevelMap& map) override;
    std::vector<Goal> hints(const LevelMap& map) const override;
    bool hasMet(const Goal& goal, const Player& hero, const Flyer& seen) const override;
    bool hasSeenMore() override { return false; }
    bool isFight(const LevelMap& map) const override;
    Goal fightGoal(const LevelMap& map) const override;
    void foresee(World& world, const LevelMap& map) const override;

private:
    Lookout lookout_;
};

/// What a player sees of a thing: its look, where it is drawn, whether it is, and its animation.
struct Glance {
    enum class Look {
        Ground,
        Mushroom,
        Quicksand,
        Pitcher,
        Log,
        Wall,
        Water,
        Creature,
        Spiked,
        Missile,
        Rock,
        QuestGiver,
        QuestItem,
        Portal,
        MiniPortal,
        Switch,
        Fever,
        Potion,
        Thunder,
        Star,
        Checkpoint,
    };

    /// Only to tell one thing from another, never read.
    const Entity* id = nullptr;
    /// For the chart and the planner, which name what they mean; what it is like is in the fields below.
    Ref<Entity> entity;
    Look look = Look::Ground;
    /// Where it is drawn, and the part of its shape that lies on the screen.
    Vec2 place;
    Rect box;
    bool isDrawn = true;
    std::string animation;
    /// Which way it faces, and how far it is tipped.
    float facing = 1;
    float tipped = 0;
    /// A boss stands out from every other creature.
    bool isBoss = false;
};

/// A player's eyes: only what lies on the screen, remembered where it was last seen, and all of it seen a
/// quarter of a second late.
class Eyes : public Sight {
public:
    /// A quarter of a second, as a person reacts.
    static constexpr int lateFrames = 15;

    void enter(const LevelMap& map, const std::string& stage) override;
    void look(const LevelMap& map, const std::optional<Flyer>& hero) override;
    void steered(float speed) override;
    std::optional<Flyer> hero(const Flyer& now) const override;
    World survey(const LevelMap& map) override;
    Mover track(Entity& entity) const override;
    std::vector<std::vector<Goal>> goals(const LevelMap& map) override;
    std::vector<Goal> hints(const LevelMap&) const override { return {}; }
    std::vector<std::vector<Goal>> frontier(const Chart& chart) override;
    void giveUp(const Goal& goal) override;
    bool hasMet(const Goal& goal, const Player& hero, const Flyer& seen) const override;
    bool hasSeenMore() override { return std::exchange(hasSeenMore_, false); }
    bool isFight(const LevelMap& map) const override;
    Goal fightGoal(const LevelMap& map) const override;
    void foresee(World&, const LevelMap&) const override {}

    /// What the screen showed, `lateFrames` ago: the level's part in view, and the hero if there was one.
    struct Sighting {
        Millis time{};
        Rect view;
        std::vector<Glance> things;
        std::optional<Flyer> hero;
        /// The HUD's arrows at the edges of the screen, -1 on the left and 1 on the right.
        std::vector<float> arrows;
        /// Where something is about to come down.
        std::vector<Rect> shadows;
    };
    const Sighting* latest() const { return sightings_.size() >= lateFrames ? &sightings_.front() : nullptr; }

    /// A thing as it was last seen, with every place where it has been seen.
    struct Memory {
        Glance last;
        Millis seenAt{};
        Vec2 velocity;
        /// Over the last frame alone, and how fast that grows downward: a thing that falls speeds up.
        Vec2 step;
        float fallRate = 0;
        /// When it last shook, as a rock does before it falls.
        std::optional<Millis> shookAt;
        /// As much of it as has been seen since it last moved.
        Rect extent;
        /// Of one that travels: the places where it has been seen, some way apart, and its shape there.
        std::vector<std::pair<Vec2, Rect>> stations;
        /// How it looked when it was first seen, as it will again when the stage begins anew.
        std::string firstAnimation;
        /// Of a missile: where it has been seen lately, over as long as its flight has run smoothly.
        std::deque<std::pair<Millis, Vec2>> flight;
        /// Of one that goes to and fro: the leftmost and the rightmost places where it has been seen to turn.
        float turnLeft = 1e5f;
        float turnRight = -1e5f;
    };
    /// In the order in which they were first seen.
    const std::map<std::size_t, Memory>& memories() const { return memories_; }
    /// The part of the level that has been in view, if any.
    std::optional<Rect> seenSoFar() const { return seenSoFar_; }
    std::string describe(Vec2 place) const override;
    std::string summary() const override;

private:
    void remember(const Sighting& sighting);
    const Memory* memoryOf(const Entity& entity) const;
    void visit(Vec2 position);
    bool isVisited(Vec2 foot) const;
    /// How far down the screen has shown the level below a box.
    float depthSeenUnder(const Rect& box) const;
    static std::string_view lookName(Glance::Look look);

    /// What it has seen of a stage, kept for when it plays the stage again after a game over.
    struct Recollection {
        std::vector<Memory> memories;
        std::optional<Rect> seenSoFar;
        std::map<int, float> depthSeen;
        std::vector<Vec2> visited;
        bool hasSeenTail = false;
    };
    void recall(const LevelMap& map, const Recollection& recollection);

    std::string stage_;
    std::map<std::string, Recollection> stages_;
    std::deque<Sighting> sightings_;
    /// The speeds asked for since the latest sighting, which the hero's model plays forward.
    std::deque<float> steering_;
    std::map<std::size_t, Memory> memories_;
    /// Of each thing in memory, its place in that order.
    std::unordered_map<const Entity*, std::size_t> serials_;
    std::size_t nextSerial_ = 0;
    std::optional<Rect> seenSoFar_;
    /// Along the level, in strips: the lowest edge of the screen over each.
    std::map<int, float> depthSeen_;
    /// The world as of the last survey, for the hero's model.
    World world_;
    std::optional<Flyer> lastHero_;
    /// Where the hero has been, so that it looks elsewhere for what it has not found.
    std::vector<Vec2> visited_;
    /// The stars that it has tried long enough to reach.
    std::unordered_set<const Entity*> givenUp_;
    /// The quest givers that the hero has talked to.
    std::unordered_set<const Entity*> met_;
    /// When the hero last reached a place where it had not been.
    Millis progressAt_{};
    /// The platforms on which it has waited in vain for something to happen.
    std::unordered_set<const Entity*> waitedOn_;
    /// The side of the arena where it waits for a boss out of sight.
    mutable float waitingSide_ = 1;
    /// Whether a boss has been seen to strike with its tail.
    bool hasSeenTail_ = false;
    bool hasSeenMore_ = false;
};

} // namespace kipzo::pilot
