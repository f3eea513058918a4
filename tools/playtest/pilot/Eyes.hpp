#pragma once

#include "playtest/pilot/Footing.hpp"
#include "playtest/pilot/Glance.hpp"
#include "playtest/pilot/Sight.hpp"

#include <deque>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace kipzo::pilot {

/// A player's eyes: only what is drawn on the screen, remembered where it was last seen, and all of it seen a
/// quarter of a second late.
class Eyes : public Sight {
public:
    /// A quarter of a second, as a person reacts.
    static constexpr int lateFrames = 15;
    /// Further than anything of a level.
    static constexpr float never = 1e5f;
    /// A thing that turns round at this speed or more has plainly turned, and is not just jostled.
    static constexpr float turningSpeed = 60;
    /// A missile that wobbles is seen to keep its way over this long.
    static constexpr Millis steadyFlight = 600ms;

    void enter(const LevelMap& map, const std::string& stage) override;
    void look(const LevelMap& map, const std::optional<Flyer>& hero) override;
    void steered(float speed) override;
    std::optional<Flyer> hero(const Flyer& now) const override;
    World survey(const LevelMap& map) override;
    std::optional<Mover> track(Thing thing) const override;
    std::vector<std::vector<Goal>> goals(const LevelMap& map) override;
    std::vector<Goal> hints(const LevelMap&) const override { return {}; }
    std::vector<std::vector<Goal>> frontier(const Chart& chart) override;
    bool hasMet(const Goal& goal, const Player& hero, const Flyer& seen) const override;
    bool hasSeenMore() override { return std::exchange(hasSeenMore_, false); }
    bool isFight(const LevelMap& map) const override;
    Goal fightGoal(const LevelMap& map) const override;
    int health(const LevelMap& map) const override;
    void foresee(World&, const LevelMap&) const override {}

    /// What the screen showed, `lateFrames` ago.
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
        /// Of ground: no longer drawn where it was, as a stone that crumbles; it may come back there.
        bool hasVanished = false;
        /// Of a wall, which has no picture: the side of drawn ground shows it, or it has stopped the hero.
        bool isShown = false;

        /// Seen to travel, so that a place where it is no longer drawn does not mean that it has gone.
        bool travels() const { return isSurface(last.look) && stations.size() > 1; }
    };
    /// In the order in which they were first seen.
    const std::map<std::size_t, Memory>& memories() const { return memories_; }
    /// What it takes for the thing drawn as that entity, if it remembers it.
    Thing thingOf(const Entity& entity) const;
    /// What it has learnt by watching, and keeps from stage to stage: how a mushroom throws the hero, and for
    /// how long a squashed mushroom and a tipped log look so, during which they let the hero through.
    struct Lessons {
        std::optional<Surface::Throw> throwing;
        std::optional<float> mushroomChange;
        std::optional<float> logChange;
    };
    const Lessons& lessons() const { return lessons_; }
    /// Where it has learnt that drawings hold the hero.
    const Footing& footing() const { return footing_; }
    /// The part of the level that has been in view, if any.
    std::optional<Rect> seenSoFar() const { return seenSoFar_; }
    std::string describe(Vec2 place) const override;
    std::string summary() const override;

private:
    static constexpr Rect torsoBox{-38.5f, -49, 38.5f, 28};

    // What it remembers of what it has seen.
    void remember(const Sighting& sighting);
    /// The memory of a thing seen now, new or old.
    std::size_t recognise(const Glance& thing, Millis time);
    void update(Memory& memory, const Glance& thing, Millis time);
    void noteWalls(const Sighting& sighting);
    void forgetWhatHasGone(const Sighting& sighting, const std::unordered_set<std::size_t>& seen);
    void forget(std::size_t serial);
    void visit(Vec2 position);
    bool isVisited(Vec2 foot) const;
    /// How far down the screen has shown the level below a box.
    float depthSeenUnder(const Rect& box) const;

    // What it learns from what it sees.
    void learn(const Sighting& sighting);
    void watchThrow(const Sighting& sighting, bool isNext);
    /// How long from the latest sighting a surface lets the hero through, as far as it can tell.
    float openFor(std::size_t serial, const Memory& memory) const;
    /// Whether the quest slots of the HUD show that an item like this one is still missing.
    bool isMissing(const Glance& item) const;

    // What it makes of that.
    static Thing thingOf(std::size_t serial) { return Thing(serial + 1); }
    static std::size_t serialOf(Thing thing) { return thing.id() - 1; }
    Mover moverOf(std::size_t serial, const Memory& memory) const;
    bool isInSight(const Memory& memory) const;
    /// Gone lately under the HUD or a button, where it is still, going on as it went.
    bool isBehindCover(const Memory& memory) const;
    static std::string_view lookName(Look look);

    /// What it has seen of a stage, kept for when it plays the stage again after a game over.
    struct Recollection {
        std::vector<Memory> memories;
        std::optional<Rect> seenSoFar;
        std::map<int, float> depthSeen;
        std::vector<Vec2> visited;
        bool hasSeenTail = false;
    };
    void recall(const Recollection& recollection);

    std::string stage_;
    std::map<std::string, Recollection> stages_;
    std::deque<Sighting> sightings_;
    /// The speeds asked for since the latest sighting, which the hero's model plays forward.
    std::deque<float> steering_;
    /// The hero where it was last on the screen, and the speeds asked for since, for a while.
    std::optional<Flyer> heroSeen_;
    std::deque<float> sinceHeroSeen_;
    std::map<std::size_t, Memory> memories_;
    /// Of each thing in memory that has been seen in this level, its place in that order.
    std::unordered_map<const Entity*, std::size_t> serials_;
    std::size_t nextSerial_ = 0;
    std::optional<Rect> seenSoFar_;
    /// Along the level, in strips: the lowest edge of the screen over each.
    std::map<int, float> depthSeen_;
    /// Where the drawings hold the hero, learnt in every stage so far.
    Footing footing_;
    /// The world as of the last survey, for the hero's model.
    World world_;
    std::optional<Flyer> lastHero_;
    /// Where the hero has been, so that it looks elsewhere for what it has not found.
    std::vector<Vec2> visited_;
    /// The quest givers that the hero has talked to.
    std::unordered_set<std::size_t> met_;
    /// When the hero last reached a place where it had not been.
    Millis progressAt_{};
    /// The platforms on which it has waited in vain for something to happen.
    std::unordered_set<std::size_t> waitedOn_;
    /// The side of the arena where it waits for a boss out of sight.
    mutable float waitingSide_ = 1;
    Lessons lessons_;
    /// Of each mushroom and log: whether it looked changed when last seen, and since when, if that was seen.
    struct Change {
        bool isChanged = false;
        std::optional<Millis> since;
        Millis seenAt{};
    };
    std::unordered_map<std::size_t, Change> changes_;
    /// Where the hero was drawn, frame by frame, since it last crouched on a mushroom.
    std::vector<Vec2> throwTrail_;
    Millis learntAt_{};
    /// Whether a boss has been seen to strike with its tail.
    bool hasSeenTail_ = false;
    bool hasSeenMore_ = false;
};

} // namespace kipzo::pilot
