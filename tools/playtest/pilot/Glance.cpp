#include "playtest/pilot/Glance.hpp"

#include "effects/SpineObject.hpp"
#include "entities/bosses/Boss.hpp"
#include "entities/bosses/scorpion/ScorpionSand.hpp"
#include "entities/bosses/scorpion/ThunderBossFightingObject.hpp"
#include "entities/platforms/JumpPlatform.hpp"
#include "entities/platforms/PitcherPlantPlatform.hpp"
#include "entities/platforms/QuicksandPlatform.hpp"
#include "entities/platforms/RottedWoodPlatform.hpp"
#include "level/MultySprites.hpp"
#include "level/hero/Player.hpp"
#include "playtest/pilot/Shadows.hpp"

namespace kipzo::pilot {

namespace {

/// A creature may still be open to a stomp while its spikes grow or shrink or its fire burns; a player sees
/// them.
bool showsSpikesOrFire(const Entity& entity) {
    const auto* sprites = dynamic_cast<const MultySprites*>(&entity);
    const SpineObject* shown = sprites ? sprites->spineOf(sprites->currentStateName()) : nullptr;
    return shown && std::ranges::any_of(shown->skeleton.slots(), [](const skeleton::Slot& slot) {
               return slot.attachment && (slot.attachment->name.ends_with("_spikes") ||
                                          slot.attachment->name.ends_with("_thorns") ||
                                          slot.attachment->name.ends_with("_flames"));
           });
}

/// What a player takes a thing for at a glance; nothing for what does not matter to the hero.
std::optional<Look> lookOf(const Entity& entity) {
    using enum EntityKind;
    if (dynamic_cast<const ThunderBossFightingObject*>(&entity))
        return Look::Thunder;
    // The scorpion's sands burn as they circle and fly.
    if (dynamic_cast<const ScorpionSand*>(&entity))
        return Look::Missile;
    switch (entity.entity) {
    case Wall:
    case ReflectWall: return Look::Wall;
    case Water: return Look::Water;
    // Spikes are drawn, and so is a creature's fire.
    case Enemy:
        return entity.haveSpear || entity.haveAttackEffect || showsSpikesOrFire(entity) ? Look::Spiked
                                                                                        : Look::Creature;
    case BeeEnemy:
    case EnemyFire: return Look::Missile;
    case FallingObject: return Look::Rock;
    case Explosion: return entity.isSlamming() ? std::nullopt : std::optional(Look::Missile);
    case Platform:
        if (entity.haveSpear)
            return Look::Spiked;
        if (dynamic_cast<const PitcherPlantPlatform*>(&entity))
            return Look::Pitcher;
        if (dynamic_cast<const QuicksandPlatform*>(&entity))
            return Look::Quicksand;
        if (dynamic_cast<const JumpPlatform*>(&entity))
            return Look::Mushroom;
        if (dynamic_cast<const RottedWoodPlatform*>(&entity))
            return Look::Log;
        return Look::Ground;
    case NPC: return Look::QuestGiver;
    case QuestItem: return Look::QuestItem;
    case Portal: return Look::Portal;
    case MiniPortal: return Look::MiniPortal;
    case ControlPlatform: return Look::Switch;
    case FeverItem: return Look::Fever;
    case PotionItem: return Look::Potion;
    case Coin: return Look::Star;
    case CheckPoint: return Look::Checkpoint;
    default: return std::nullopt;
    }
}

/// Nothing is known of the shape of what has no body but its place, except of a checkpoint's pole, which
/// stands tall on its ground and is seen whole.
Rect boxOf(const Entity& entity) {
    if (entity.body())
        return entity.body()->bounds();
    if (entity.entity == EntityKind::CheckPoint)
        return entity.map.contentTransform().inverse().apply(entity.contentBounds());
    return Rect::around(entity.position(), {40, 40});
}

std::string animationOf(const Entity& entity) {
    const auto* sprites = dynamic_cast<const MultySprites*>(&entity);
    return sprites ? sprites->currentStateName() : "";
}

/// The arrows that the HUD shows at the edges of the screen, towards what lies ahead.
std::vector<float> arrowsOn(const LevelMap& map) {
    std::vector<float> arrows;
    if (!map.groupHud)
        return arrows;
    const Frame arrow = map.game.textures.getFrame("arrow.png");
    for (std::size_t i = 0; i < map.groupHud->numChildren(); ++i) {
        const auto* image = dynamic_cast<const Image*>(&map.groupHud->child(i));
        if (image && image->isVisible && image->rotation == 0 && image->frame().texture == arrow.texture &&
            image->frame().region == arrow.region)
            arrows.push_back(image->xScale < 0 ? -1 : 1);
    }
    return arrows;
}

} // namespace

Sighting glanceAt(const LevelMap& map, const std::optional<Flyer>& hero) {
    // The part of the level on the screen, whichever way the camera has moved it.
    Sighting sighting{.time = map.engine().now(),
                      .view = map.contentTransform().inverse().apply(map.engine().screen.visible())};
    const Rect& view = sighting.view;
    // The hero is seen where it is drawn on the screen.
    if (hero && map.player && map.player->isVisible && map.player->alpha > 0 && view.contains(hero->position))
        sighting.hero = hero;
    for (const Ref<Entity>& entity : map.entities()) {
        const auto look = entity ? lookOf(*entity) : std::nullopt;
        if (!look || (!entity->body() &&
                      (isSurface(*look) || isHarmful(*look) || *look == Look::Wall || *look == Look::Water)))
            continue;
        // What is not drawn is not seen; the edges of the level are seen in its scenery.
        const bool isDrawn = entity->isVisible && entity->alpha > 0;
        if (!isDrawn && *look != Look::Wall)
            continue;
        const Rect box = boxOf(*entity);
        if (!box.intersects(view))
            continue;
        // Of a long stretch of ground, only the part on the screen is seen.
        sighting.things.push_back(
            {.id = entity.get(),
             .lifetime = entity->lifetime(),
             .look = *look,
             .name = entity->name,
             .place = entity->position(),
             .box = {std::max(box.left, view.left), std::max(box.top, view.top),
                     std::min(box.right, view.right), std::min(box.bottom, view.bottom)},
             .whole = box,
             .animation = animationOf(*entity),
             .facing = entity->facing(),
             .tipped = entity->rotation,
             .isBoss = dynamic_cast<const Boss*>(entity.get()) != nullptr});
    }
    sighting.arrows = arrowsOn(map);
    sighting.shadows = shadowsOn(map, view);
    return sighting;
}

} // namespace kipzo::pilot
