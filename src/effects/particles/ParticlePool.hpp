#pragma once

#include "effects/particles/Particle.hpp"

namespace kipzo {

/// The living particles, in slots that count from 1, and their places on the display. A group gets one
/// display object for all the particles in front of its children, and one for those behind them.
class ParticlePool {
public:
    /// The particles of one side of one group, in the order of their birth.
    struct Layer {
        Ref<Group> group;
        bool isBehind = false;
        Ref<DisplayObject> view;
        /// From the group's coordinates, as of the last `refreshLayers` or `layerIn`.
        Transform toContent;
        int oldest = 0;
        int newest = 0;
    };

    ParticlePool() = default;
    ~ParticlePool() { clear(); }
    ParticlePool(const ParticlePool&) = delete;
    ParticlePool& operator=(const ParticlePool&) = delete;

    /// Moves the layer before or behind everything else in the group. It lasts at least until
    /// `refreshLayers`.
    Layer& layerIn(Group& group, bool isBehind);
    /// Reads where each group is on the screen, and forgets the empty layers of groups that have gone.
    void refreshLayers();

    /// Into the lowest free slot. References to other particles do not survive this.
    void add(Particle particle, Layer& layer);
    /// Leaves an empty slot alone.
    void remove(int slot);
    /// Frees the memory too, so no reference survives it.
    void clear();

    /// Null for an empty slot.
    Particle* find(int slot) {
        return slot >= 1 && slot <= std::ssize(particles_) && at(slot).isAlive() ? &at(slot) : nullptr;
    }
    const Layer& layerOf(int slot) const { return *links_[slot - 1].layer; }

    /// No slot above this is in use.
    int maxParticles() const { return maxParticles_; }
    /// To the highest slot in use, but not below `least`.
    void lowerMaxParticles(int least);

private:
    class View;

    struct Link {
        Layer* layer = nullptr;
        int older = 0;
        int newer = 0;
    };

    Particle& at(int slot) { return particles_[slot - 1]; }
    int takeLowestFreeSlot();

    std::vector<Particle> particles_;
    std::vector<Link> links_;
    /// A heap with the lowest on top.
    std::vector<int> freeSlots_;
    std::vector<std::unique_ptr<Layer>> layers_;
    int maxParticles_ = 0;
};

} // namespace kipzo
