#pragma once

#include "engine/Actor.hpp"
#include "engine/Geometry.hpp"

namespace kipzo {

class Player;

struct Swallowing {
    /// Both count from the call.
    Millis from;
    Millis until;
    /// Where the hero jumps out.
    Vec2 exit;
    int dam = 0;
};

/// Hides and holds the hero, then hurts it and lets it jump out. The task is the hero's own, so it gets out
/// whatever becomes of its captor.
Task beSwallowed(Player& hero, Swallowing swallowing);

} // namespace kipzo
