#pragma once

#include "playtest/pilot/Flight.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kipzo::pilot {

/// What a player sees of a thing: its look, where it is drawn, and its animation.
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

    /// Only to tell one thing from another, never read; the lifetime keeps the name from passing to another
    /// thing once this one has gone, and is never asked whether it has.
    const Entity* id = nullptr;
    Lifetime lifetime;
    Look look = Look::Ground;
    /// Its name in the level's file, which a quest item shares with its slot on the HUD.
    std::string name;
    /// A point that moves with it. Only how far it moves from one sighting to the next tells anything, as a
    /// player sees the part on the screen move; where it lies does not, since for a large thing of which only
    /// an edge shows, it lies off the screen.
    Vec2 place;
    /// The part of its body that lies on the screen, and whether that is all of it, or an edge of the screen
    /// or a cover cuts it.
    Rect box;
    bool isCut = false;
    /// The part of its drawing that lies on the screen, cut to the ink of its pictures, as the renderer draws
    /// it; nothing for what has no picture there. Which picture lies at the top of that, to tell drawings of
    /// one look from those of another.
    std::optional<Rect> drawn;
    std::uint64_t picture = 0;
    std::string animation;
    /// Which way it faces, and how far it is tipped.
    float facing = 1;
    float tipped = 0;
    /// A boss stands out from every other creature.
    bool isBoss = false;
    /// The skeleton that it is drawn with, which a quest item shares with the picture in its slot on the HUD.
    std::string skeleton;
};

using Look = Glance::Look;

/// The ground and what else the hero lands on.
inline bool isSurface(Look look) {
    return look <= Look::Log;
}

inline bool isHarmful(Look look) {
    return look == Look::Creature || look == Look::Spiked || look == Look::Missile || look == Look::Rock;
}

/// A quest slot of the HUD as it is drawn.
struct SlotSight {
    /// The picture of what it gathers; none for an empty slot that waits for a single item.
    std::string picture;
    /// What its counter reads, gathered and wanted, if it shows one.
    std::optional<std::pair<int, int>> count;
    /// Its tick shows that it is full.
    bool isFull = false;
};

/// What the screen shows at one moment: the level's part in view, and the hero if there is one.
struct Sighting {
    Millis time{};
    Rect view;
    std::vector<Glance> things;
    std::optional<Flyer> hero;
    /// The HUD's arrows at the edges of the screen, -1 on the left and 1 on the right.
    std::vector<float> arrows;
    /// Where something is about to come down.
    std::vector<Rect> shadows;
    /// The sideways speed that the player's hand asked for then.
    float asked = 0;
    /// The share of full health that the HUD's life bar shows, if it is drawn.
    std::optional<float> health;
    /// A dialog is drawn over the level.
    bool isDialogShown = false;
    /// The quest slots that the HUD shows.
    std::vector<SlotSight> slots;
    /// Where the HUD and the level's buttons hide the level.
    std::vector<Rect> covers;

    /// Whether the covers hide all of a place that is in view, so that nothing there can be seen.
    bool isCovered(const Rect& place) const;
};

/// What is drawn of the level now, with the hero as given.
Sighting glanceAt(const LevelMap& map, const std::optional<Flyer>& hero);

} // namespace kipzo::pilot
