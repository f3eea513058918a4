#pragma once

#include "playtest/pilot/Glance.hpp"

#include <map>

namespace kipzo::pilot {

/// Where a drawing holds the hero, as one who watches it bounce learns: the line where its feet turn at the
/// bottom of a bounce, and the sides past which it falls where it was expected to land. Each is kept for the
/// picture that was drawn, and holds for every drawing of that picture.
class Footing {
public:
    /// Of the hero's feet, from its place, as the flight model has them.
    static constexpr float feetHalfWidth = 38.5f;
    static constexpr float standingDepth = 66;
    /// How far below where a drawing holds the hero it can be landed on at all.
    static constexpr float holdingDepth = 40;

    /// Once for each sighting, in order.
    void watch(const Sighting& sighting);
    /// The part of a drawing's box, drawn as that glance shows, that holds the hero: a slab at the line
    /// where it holds, which before any bounce on such a drawing is its drawn top.
    Rect holding(const Glance& glance, const Rect& box) const;

    /// How far below the drawn top of that picture the hero stands, once it has been seen to.
    std::optional<float> standingLine(const Glance& glance) const;

private:
    struct Hold {
        Look look = Look::Ground;
        /// How far below the drawn top the hero's feet turn, over the last few bounces on it.
        std::optional<float> below;
        int bounces = 0;
        /// How far inside each drawn side the picture stops holding.
        float left = 0;
        float right = 0;
    };

    void learnStanding();
    void learnSides(Vec2 from, Vec2 to, const Sighting& sighting);

    /// A drawing that the hero may have come down on.
    struct Under {
        Look look;
        std::uint64_t picture;
        Rect box;
    };

    /// By look and picture.
    std::map<std::uint64_t, Hold> holds_;

    /// The hero's last place, and whether it was crouched there; where it has crouched lowest since it came
    /// down, with the drawings near its feet then.
    std::optional<Vec2> last_;
    bool wasCrouched_ = false;
    Vec2 crouched_;
    std::vector<Under> under_;
};

} // namespace kipzo::pilot
