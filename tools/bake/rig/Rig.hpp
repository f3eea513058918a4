#pragma once

#include "bake/Art.hpp"
#include "bake/Placement.hpp"
#include "bake/Source.hpp"

namespace kipzo::bake {

/// What a .rig file says, in the drawing's units: y is down, angles are clockwise, times are ms.
struct Rig {
    struct Bone {
        std::string name;
        std::string parent;
        /// Its position is the pivot in the drawing.
        Placement rest;
    };

    struct Slot {
        std::string name;
        std::string bone;
        const Picture* picture = nullptr;
        /// Moves its pictures from where they were drawn.
        Placement placement;
        float alpha = 1;
        bool isAdditive = false;
    };

    enum class Property { Move, Rotate, Scale, Alpha, Show, Over };
    enum class Ease { Smooth, Linear, In, Out, Step };

    struct Key {
        float time = 0;
        /// A single number is in both halves.
        Vec2 value;
        /// How the key is reached.
        Ease ease = Ease::Smooth;
        const Picture* picture = nullptr;
        /// Of `Over`: the slot to lie on; empty for the usual place.
        std::string slot;
    };

    struct Wave {
        Vec2 swing;
        std::optional<Vec2> around;
        float cycles = 1;
        float lag = 0;
    };

    struct Track {
        Line line;
        std::vector<Key> keys;
        std::optional<Wave> wave;
    };

    /// A bone or slot, and what of it changes.
    using Target = std::pair<std::string, Property>;

    struct Event {
        float time = 0;
        std::string name;
        int value = 0;
    };

    struct Motion {
        float length = 0;
        std::map<Target, Track> tracks;
        std::vector<Event> events;
    };

    struct Skeleton {
        std::string name;
        std::map<std::string, Motion> animations;
    };

    float imageScale = 1 / mapScale;
    std::vector<Bone> bones{{.name = "root"}};
    /// Back to front.
    std::vector<Slot> slots;
    /// For each skin, the pictures that stand in for others.
    std::map<std::string, std::map<const Picture*, const Picture*>> skins;
    std::vector<Skeleton> skeletons;
};

Rig readRig(const Path& file, const Art& art);

/// The text of the file that the game reads.
std::string writeSkeleton(const Rig& rig, const Rig::Skeleton& skeleton);

} // namespace kipzo::bake
