#pragma once

#include "playtest/Playtest.hpp"

namespace kipzo {

/// Throws when the game has gone wrong: a place that is not a number, or a state that the player cannot
/// leave.
class Watchdog {
public:
    explicit Watchdog(Playtest& playtest) : playtest_(playtest) {}

    /// Call it after every frame.
    void check();

private:
    void limit(std::string_view state, bool holds, Millis longest);

    Playtest& playtest_;
    std::map<std::string_view, Millis> since_;
    Millis lastCheck_{};
    float heroY_ = 0;
};

/// Plays at random: tilts, two fingers, the back key, suspends and resumes. Its chance is its own, seeded by
/// the clock at its making.
class Monkey {
public:
    explicit Monkey(Playtest& playtest);

    /// Under a Watchdog. It ends with the fingers lifted and the app awake.
    void play(Millis time);

private:
    void act();
    void useFinger(TouchId id);
    Vec2 somewhere();

    Playtest& playtest_;
    Watchdog watchdog_;
    Random random_;
    std::array<std::optional<Vec2>, 2> fingers_;
};

} // namespace kipzo
