/*
 * Keeps particles in numbered slots and threads them into one doubly linked list per layer, in
 * order of birth. Links are slot numbers, with 0 for none, so they survive growth of the vectors.
 * A view in each group walks its layer's list to paint, while `add` and `remove` keep lists, free
 * slots and the upper bound in step.
 */
#include "effects/particles/ParticlePool.hpp"

namespace kipzo {

namespace {

void paintParticle(DrawList& list, const DrawState& groupState, const Particle& particle) {
    const ParticleType& type = *particle.PType;
    const Color& color = particle.currColor;
    const Vec2 scale = particle.shownScale();
    const Size size = particle.frame->size;
    // Moves the picture so that its reference point lies on the position: reference 0 at width 40
    // shifts it by 20. It is the innermost transform, because the size is in unscaled picture
    // units.
    const Transform anchoring{.tx = (0.5f - type.xReference) * size.width,
                              .ty = (0.5f - type.yReference) * size.height};

    DrawState state = groupState.tinted({color.r, color.g, color.b, particle.shownAlpha()});
    state.transform = groupState.transform *
                      Transform::of(particle.position, particle.rotation, scale.x, scale.y) * anchoring;
    // A normal type leaves the group's own blend mode in force.
    if (type.blendMode != BlendMode::Normal)
        state.blendMode = type.blendMode;
    list.addFrame(*particle.frame, state);
}

} // namespace

class ParticlePool::View : public DisplayObject {
public:
    View(Engine& engine, const ParticlePool& pool, const Layer& layer)
        : DisplayObject(engine), pool_(pool), layer_(layer) {}

    std::optional<Rect> localBounds() const override { return std::nullopt; }

protected:
    void paint(DrawList& list, const DrawState& state) const override {
        // Later painting covers earlier. In front, the newest comes last; behind, the walk is
        // reversed, so that newer particles lie further back.
        const auto next = layer_.isBehind ? &Link::older : &Link::newer;
        for (int slot = layer_.isBehind ? layer_.newest : layer_.oldest; slot;
             slot = pool_.links_[slot - 1].*next) {
            const Particle& particle = pool_.particles_[slot - 1];
            // Particles with their own display object have no frame and are not painted here.
            if (particle.frame && particle.shownAlpha() > 0)
                paintParticle(list, state, particle);
        }
    }

private:
    const ParticlePool& pool_;
    const Layer& layer_;
};

ParticlePool::Layer& ParticlePool::layerIn(Group& group, bool isBehind) {
    const auto found = std::ranges::find_if(layers_, [&](const auto& layer) {
        return layer->group.get() == &group && layer->isBehind == isBehind;
    });
    // Layers are held by pointer, since links and views refer to them while this vector grows.
    Layer& layer = found != layers_.end()
                       ? **found
                       : *layers_.emplace_back(std::make_unique<Layer>(Layer{group, isBehind}));
    if (!layer.view)
        layer.view = group.add<View>(*this, layer);
    // Repeated on every call, as other children may have joined the group since.
    if (isBehind)
        layer.view->toBack();
    else
        layer.view->toFront();
    layer.toContent = group.contentTransform();
    return layer;
}

void ParticlePool::refreshLayers() {
    // A layer whose group has gone must stay while it has particles, because their links point to
    // it.
    std::erase_if(layers_, [](const auto& layer) { return !layer->group && !layer->oldest; });
    for (const auto& layer : layers_)
        if (layer->group)
            layer->toContent = layer->group->contentTransform();
}

void ParticlePool::add(Particle particle, Layer& layer) {
    const int slot = takeLowestFreeSlot();
    at(slot) = std::move(particle);
    // Slots are reused, so slot order is not birth order: slot 1 may well follow slot 3 in the
    // list.
    links_[slot - 1] = {.layer = &layer, .older = layer.newest};
    (layer.newest ? links_[layer.newest - 1].newer : layer.oldest) = slot;
    layer.newest = slot;
    maxParticles_ = std::max(maxParticles_, slot);
}

// The check for a living particle also keeps a slot from entering the free heap twice.
void ParticlePool::remove(int slot) {
    Particle* particle = find(slot);
    if (!particle)
        return;
    // A neighbour that is 0 means the end of the list, so the layer's own end moves instead.
    // Taking 5 out of 2, 5, 3 links 2 and 3.
    const auto [layer, older, newer] = links_[slot - 1];
    (older ? links_[older - 1].newer : layer->oldest) = newer;
    (newer ? links_[newer - 1].older : layer->newest) = older;
    freeSlots_.push_back(slot);
    std::ranges::push_heap(freeSlots_, std::greater{});

    if (particle->object)
        particle->object->remove();
    *particle = {};
}

void ParticlePool::clear() {
    for (int slot = 1; slot <= maxParticles_; ++slot)
        remove(slot);
    // Views refer to their layers, so they go first.
    for (const auto& layer : layers_)
        if (layer->view)
            layer->view->remove();
    layers_.clear();
    // Assigning a new vector gives the memory back, which `clear` on the old one would not do.
    particles_ = std::vector<Particle>();
    links_ = std::vector<Link>();
    freeSlots_ = std::vector<int>();
    maxParticles_ = 0;
}

void ParticlePool::lowerMaxParticles(int least) {
    // With slots 8 and 9 empty and 7 in use, 9 drops to 7, or to 8 if `least` is 8.
    while (maxParticles_ > least && !at(maxParticles_).isAlive())
        --maxParticles_;
}

int ParticlePool::takeLowestFreeSlot() {
    if (freeSlots_.empty()) {
        particles_.emplace_back();
        links_.emplace_back();
        // There are never more free slots than slots, so `remove` can push without allocating.
        freeSlots_.reserve(particles_.capacity());
        return static_cast<int>(particles_.size());
    }
    // Moves the lowest number to the back, where it can be popped.
    std::ranges::pop_heap(freeSlots_, std::greater{});
    const int slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
}

} // namespace kipzo
