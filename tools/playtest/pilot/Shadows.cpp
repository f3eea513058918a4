/*
 * Finds the drawn shadows by comparing pictures in the layers that hold the level's entities, and
 * returns their boxes in level coordinates, cut to the view.
 */
#include "playtest/pilot/Shadows.hpp"

#include "level/LevelMap.hpp"

namespace kipzo::pilot {

namespace {

constexpr std::string_view shadowPicture = "scorpion_minion_shadow.png";

} // namespace

std::vector<Rect> shadowsOn(const LevelMap& map, const Rect& view) {
    TextureManager& textures = map.game.textures;
    // The frame is fetched only once the sprite is known to be there.
    if (!textures.hasSprite(shadowPicture))
        return {};
    const Frame shadow = textures.getFrame(shadowPicture);
    // They lie among the things of the level, in the layers that hold those.
    std::vector<const Group*> layers;
    // Many entities share a parent, so each layer is kept once; otherwise its shadows would be
    // reported repeatedly.
    for (const Ref<Entity>& entity : map.entities())
        if (entity && entity->parent() && std::ranges::find(layers, entity->parent()) == layers.end())
            layers.push_back(entity->parent());
    const Transform toLevel = map.contentTransform().inverse();
    std::vector<Rect> shadows;
    for (const Group* layer : layers) {
        for (std::size_t i = 0; i < layer->numChildren(); ++i) {
            const auto* image = dynamic_cast<const Image*>(&layer->child(i));
            if (!image || !image->isVisible || image->alpha <= 0 ||
                image->frame().texture != shadow.texture || image->frame().region != shadow.region)
                continue;
            const Rect box = toLevel.apply(image->contentBounds());
            // In a view from 0 to 800, a shadow from 780 to 860 is returned as 780 to 800.
            if (box.intersects(view))
                shadows.push_back({std::max(box.left, view.left), std::max(box.top, view.top),
                                   std::min(box.right, view.right), std::min(box.bottom, view.bottom)});
        }
    }
    return shadows;
}

} // namespace kipzo::pilot
