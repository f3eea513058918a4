#pragma once

#include "playtest/pilot/Flight.hpp"

#include <limits>

namespace kipzo::pilot {

inline constexpr float unreachable = std::numeric_limits<float>::infinity();

/// A full mana bar, in frames of glide.
inline constexpr int fullGlide = 90;

/// The places of a level where the hero can land, and the bounces that lead from one to another. It is found
/// once, by trying bounces, and knows nothing of enemies.
class Chart {
public:
    struct Spot {
        Thing platform;
        Vec2 foot;
        /// For a travelling platform, which of its stations; the first is where it rests.
        std::optional<std::size_t> station;
    };

    /// Seconds to a goal, from each spot.
    using Distances = std::vector<float>;

    Chart(const World& world, bool canGlide);

    const std::vector<Spot>& spots() const { return spots_; }

    Distances distancesTo(const Goal& goal, const World& world) const;

    /// The spot of that platform which is nearest to a point.
    std::optional<std::size_t> spotOn(Thing platform, Vec2 point) const;
    /// The spot that a hero at that place would most likely come down on.
    std::optional<std::size_t> spotUnder(Vec2 position) const;
    /// The rightmost place that any run of bounces leads to.
    Vec2 furthestFrom(std::size_t start) const;

private:
    struct Link {
        std::size_t from;
        float seconds;
    };

    void addSpots(const Surface& surface, std::optional<std::size_t> station);
    void explore(std::size_t from);
    void tryBounce(std::size_t from, const Plan& plan, const World& near);
    void link(std::size_t from, std::size_t to, float seconds);
    bool isLinked(std::size_t from, std::size_t to) const;
    Flyer flyerAt(std::size_t spot) const;
    float secondsToTouch(std::size_t spot, const Goal& goal) const;

    bool canGlide_;
    /// Everything at rest, with one surface for each station of a travelling platform.
    World still_;
    std::vector<Spot> spots_;
    /// For each spot: its surface in `still_`, and the bounces that end on it.
    std::vector<std::size_t> surfaceOf_;
    std::vector<std::vector<Link>> linksTo_;
};

} // namespace kipzo::pilot
