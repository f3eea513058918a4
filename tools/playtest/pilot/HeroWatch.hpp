#pragma once

#include "playtest/pilot/Flight.hpp"

#include <deque>

namespace kipzo::pilot {

/// What one who watches the hero learns of its flight, a frame at a time: its speed from where it is drawn,
/// what pulls it from how that speed changes, how strong its take-offs are, and whether it answers the hand.
class HeroWatch {
public:
    /// What the screen shows of the hero in a frame.
    struct Sighting {
        Vec2 position;
        /// Crouched for a take-off, and gliding on the pinwheel.
        bool isWindingUp = false;
        bool isGliding = false;
        /// The animation that it shows.
        std::string_view pose;
        /// What it stands on while it winds up, if that is known.
        std::optional<Surface::Kind> ground;
    };

    /// Once a frame, with the share of full speed that the hand leant for the frame that has just passed.
    void see(const Sighting& sighting, float leant);
    /// A new hero, that has not been watched yet; what it has learnt of mushrooms stays.
    void reset() {
        const auto thrown = throwSpeed_;
        *this = HeroWatch();
        throwSpeed_ = thrown;
    }

    /// The hero as of the last sighting, but for its wind-up, glide and mana, which are the pilot's to give.
    Flyer flyer() const;
    /// Still crouched at the end of a take-off: it goes up with the next frame.
    bool isAboutToRise() const;

private:
    float nextTakeOff() const;

    std::deque<Vec2> trail_;
    Sighting last_;
    /// How fast the last take-off that it saw sent the hero up, and whether it has glided since, which leaves
    /// its fall as fast as ever.
    std::optional<float> takeOffSpeed_;
    /// How fast the last mushroom that it saw threw the hero up, once the second step up has shown it.
    std::optional<float> throwSpeed_;
    std::optional<float> firstThrownStep_;
    bool hasGlided_ = false;
    bool isWaitingForTakeOff_ = false;
    /// A mushroom throws the hero where it will until it lands; and it looks hurt or stunned.
    bool isThrown_ = false;
    bool isHelpless_ = false;
    /// For how many frames in a row the hero has not gone where it was leant.
    int unsteeredFrames_ = 0;
};

} // namespace kipzo::pilot
