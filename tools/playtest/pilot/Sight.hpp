#pragma once

#include "playtest/pilot/Chart.hpp"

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
    /// As of the last survey, a thing that it has named; nothing for one that it no longer knows.
    virtual std::optional<Mover> track(Thing thing) const = 0;
    /// What to head for, the most pressing first; the hints come first of all.
    virtual std::vector<std::vector<Goal>> goals(const LevelMap& map) = 0;
    virtual std::vector<Goal> hints(const LevelMap& map) const = 0;
    /// Where to look when nothing is known to head for, the most promising first.
    virtual std::vector<std::vector<Goal>> frontier([[maybe_unused]] const Chart& chart) { return {}; }
    /// The goal has been met, by the hero that is seen there.
    virtual bool hasMet(const Goal& goal, const Player& hero, const Flyer& seen) const = 0;
    /// Something has come into view that the chart lacks.
    virtual bool hasSeenMore() = 0;

    virtual bool isFight(const LevelMap& map) const = 0;
    virtual Goal fightGoal(const LevelMap& map) const = 0;
    /// The hero's health, as far as this sight can tell.
    virtual int health(const LevelMap& map) const = 0;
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
    std::optional<Mover> track(Thing thing) const override { return lookout_.track(thing); }
    std::vector<std::vector<Goal>> goals(const LevelMap& map) override;
    std::vector<Goal> hints(const LevelMap& map) const override;
    bool hasMet(const Goal& goal, const Player& hero, const Flyer& seen) const override;
    bool hasSeenMore() override { return false; }
    bool isFight(const LevelMap& map) const override;
    Goal fightGoal(const LevelMap& map) const override;
    int health(const LevelMap& map) const override;
    void foresee(World& world, const LevelMap& map) const override;

private:
    Lookout lookout_;
};

} // namespace kipzo::pilot
