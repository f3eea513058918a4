#pragma once

#include "playtest/pilot/World.hpp"

#include <deque>

namespace kipzo::pilot {

/// Something that the pilot wants the hero to touch.
struct Goal : Mover {
    enum class Touch { Any, Feet, Stomp };

    Touch touch = Touch::Any;
    /// The game takes the hero over there, so it need not land anywhere afterwards.
    bool takesHero = false;
};

/// The hero, as far as its flight depends on it.
struct Flyer {
    Vec2 position;
    float vx = 0;
    float vy = 0;
    float ay = 0;
    float vyMax = 0;
    /// Frames until it takes off.
    int windUp = 0;
    bool canSteer = true;
    bool isGliding = false;
    /// For how long the pinwheel button has been held.
    int buttonFrames = 0;
    /// Frames of glide that the mana allows.
    int glideLeft = 0;

    /// At the start of a bounce from a point of a surface.
    static Flyer takingOff(Vec2 foot, const Surface& surface);
};

/// How a springcap looks as if it would throw the hero, before one has been seen to: higher than a bounce,
/// and to the side that it faces as fast as the hand could take the hero.
Surface::Throw likelyThrow();

/// What to do until the next landing. Frames count from now.
struct Plan {
    /// Steer here first, for so many frames or until the goal is touched.
    float via = 0;
    int viaFrames = 0;
    /// Then here. With a platform to follow, it is an offset from that platform's middle.
    float target = 0;
    Thing follows;
    /// Glide from the top of the arc, for at most so many frames.
    int glideFrames = 0;

    /// The sideways speed for a hero at x.
    float speedAt(float x, int frame, float followedX) const;
    /// Whether a hero in this state holds the pinwheel button, which takes 150 ms to act.
    bool wantsGlide(const Flyer& flyer) const;
};

struct Outcome {
    /// Null when the hero is lost, or taken over by the goal.
    const Surface* surface = nullptr;
    /// Where its feet come down, and by how much they overlap the surface.
    Vec2 foot;
    float grip = 0;
    int frames = 0;
    int damage = 0;
    bool touchesGoal = false;
};

/// Called for each surface that the feet come down on. True ends the flight there.
using LandingTest = std::function<bool(const Outcome&)>;

/// Plays a plan through on the hero's own laws of motion, up to its next landing.
Outcome fly(Flyer flyer, Plan plan, const World& world, const Goal* goal, const LandingTest& endsHere = {});

/// Where a hero steered at these sideways speeds, one a frame, gets to. It bounces on what it lands on.
Flyer playForward(Flyer flyer, const std::deque<float>& speeds, const World& world);

} // namespace kipzo::pilot
