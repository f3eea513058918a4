#pragma once

#include "playtest/Playtest.hpp"
#include "playtest/pilot/Eyes.hpp"
#include "playtest/pilot/Hand.hpp"
#include "playtest/pilot/HeroWatch.hpp"
#include "playtest/pilot/Planner.hpp"

namespace kipzo {

/// Plays a stage with what a player has: tilt, the hold buttons, and taps on dialogs and popups. It reads the
/// world to steer and changes nothing in it. It may die, and replay after a game over.
class Pilot {
public:
    /// With a pad, the stick steers and its buttons press; popups are still answered by taps.
    enum class Hands { Touch, Pad };
    /// One with only a player's eyes, late as a person is, whose hand shakes as the seed says.
    struct Stranger {
        unsigned seed = 0;
    };

    /// One that reads all there is, and follows the stage's hints.
    explicit Pilot(Playtest& playtest, Hands hands = Hands::Touch)
        : playtest_(playtest), hands_(hands), sight_(std::make_unique<pilot::FullSight>()) {}
    Pilot(Playtest& playtest, Stranger stranger)
        : playtest_(playtest), hands_(Hands::Touch), sight_(std::make_unique<pilot::Eyes>()),
          hand_(std::in_place, stranger.seed) {}

    /// Plays until the game has gone on from the current stage. False when the time runs out first.
    bool autoplay(Millis limit);
    /// Sets the controls for the coming frame, for a caller that steps the game itself.
    void playFrame();

    /// Where the hero died, each time.
    const std::vector<Vec2>& deaths() const { return deaths_; }
    /// Where the hero is, what it is heading for and where it has died, and for a stranger what it had seen
    /// there, for a stage that it cannot finish.
    std::string report() const;

private:
    void beginLevel(LevelMap& map);
    void noteHero(Player* hero);
    void steer(LevelMap& map, Player& hero);
    void think(LevelMap& map, const pilot::Flyer& flyer, bool isTakingOff);
    void fight(LevelMap& map, const pilot::Flyer& flyer, bool isTakingOff);
    void chooseGoal(LevelMap& map, const pilot::World& world, Vec2 position);
    pilot::Flyer flyerOf(const Player& hero) const;
    /// What the hero stands on, as far as the chart and the last look around tell.
    std::optional<pilot::Surface::Kind> groundUnder(Vec2 position) const;
    float caution();
    bool canGlide() const;
    void holdPinwheel(bool isHeld);
    /// -1 is full speed to the left.
    void lean(float share);

    Playtest& playtest_;
    Hands hands_;
    Ref<LevelMap> map_;
    Ref<Player> hero_;
    std::unique_ptr<pilot::Sight> sight_;
    std::optional<pilot::ShakingHand> hand_;
    std::optional<pilot::Chart> chart_;
    /// A chart that grows is drawn again at most so often.
    Millis chartTime_{};
    pilot::Chart::Distances distances_;
    std::optional<pilot::Goal> goal_;
    std::vector<pilot::Goal> hints_;
    std::size_t nextHint_ = 0;
    /// The hint that was next when the spawn point last moved.
    std::size_t hintAtSpawn_ = 0;
    Vec2 spawnPoint_;

    pilot::Planner::Choice choice_;
    int frame_ = 0;
    int windUpFrames_ = 0;
    int windUpSeen_ = 0;
    float wantedSpeed_ = 0;
    bool isHoldingPinwheel_ = false;
    Vec2 pinwheelPlace_;
    int buttonFrames_ = 0;
    int glideLeft_ = 0;
    /// What came of heading for a goal: the least distance to it so far, and for how long it has been the
    /// goal since then. A pilot that gets no nearer grows reckless, and in the end tries something else,
    /// however often it turns to another goal in between.
    struct Attempt {
        pilot::Goal goal;
        float record = pilot::unreachable;
        Millis stalled{};
        std::optional<Millis> givenUpAt;
    };
    Attempt* attemptAt(const pilot::Goal& goal);
    /// The attempt at this goal, or at a place near it, that has been given up.
    Attempt* givenUp(const pilot::Goal& goal);
    std::vector<Attempt> attempts_;
    Millis choiceTime_{};
    /// After a death it dawdles a little, so that the same thing does not happen again.
    Millis dawdlesUntil_{};
    std::optional<Vec2> lastSeen_;
    /// For a stranger, all that it knows of the hero's flight; and the share of full speed last leant.
    pilot::HeroWatch watch_;
    float leant_ = 0;
    /// As of the last look around, for what lies under the hero.
    pilot::World surroundings_;
    std::vector<Vec2> deaths_;
    std::vector<std::string> deathNotes_;
};

} // namespace kipzo
