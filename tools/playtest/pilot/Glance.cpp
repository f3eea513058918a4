#include "playtest/pilot/Glance.hpp"
#include "playtest/pilot/Hud.hpp"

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

/// Where an entity is drawn on the screen, in the level's coordinates: the quads of its pictures that the
/// screen shows, each cut to its ink, as the renderer would draw them now; and which picture lies at the top
/// of them. Nothing for what is not drawn there.
std::optional<std::pair<Rect, std::uint64_t>> drawnBox(const Entity& entity, const Rect& view,
                                                       DrawList& list) {
    const Group* parent = entity.parent();
    if (!parent || !entity.isVisible || entity.alpha <= 0)
        return std::nullopt;
    // A cheap look first: all that the entity holds, hidden parts and clear margins included.
    const Transform toLevel = entity.map.contentTransform().inverse();
    if (!toLevel.apply(entity.contentBounds()).intersects(view))
        return std::nullopt;
    list.reset(view.size());
    entity.draw(list, {.transform = Transform::of({-view.left, -view.top}, 0, 1, 1) * toLevel *
                                    parent->contentTransform()});
    std::optional<Rect> drawn;
    const DrawList::Vertex* top = nullptr;
    const Texture* topTexture = nullptr;
    for (const DrawList::Command& command : list.commands()) {
        const auto* batch = std::get_if<DrawList::Batch>(&command);
        if (!batch)
            continue;
        for (const int index : list.indicesOf(*batch)) {
            const DrawList::Vertex& vertex = list.vertices()[static_cast<std::size_t>(index)];
            // The outer rim of a smooth edge is clear.
            if (vertex.color == std::array<std::uint8_t, 4>{})
                continue;
            const Rect point = Rect::at(vertex.position, {});
            drawn = drawn ? drawn->united(point) : point;
            if (!top || vertex.position.y < top->position.y) {
                top = &vertex;
                topTexture = batch->texture;
            }
        }
    }
    if (!drawn)
        return std::nullopt;
    const Rect box = drawn->moved({view.left, view.top});
    const Rect seen{std::max(box.left, view.left), std::max(box.top, view.top),
                    std::min(box.right, view.right), std::min(box.bottom, view.bottom)};
    if (seen.width() <= 0 || seen.height() <= 0)
        return std::nullopt;
    const auto share = [](float uv) { return static_cast<std::uint64_t>(std::lround(uv * 4096)) & 0xffff; };
    const std::uint64_t picture =
        (reinterpret_cast<std::uintptr_t>(topTexture) << 32) ^ (share(top->uv.x) << 16) ^ share(top->uv.y);
    return std::pair{seen, picture};
}

std::string animationOf(const Entity& entity) {
    const auto* sprites = dynamic_cast<const MultySprites*>(&entity);
    return sprites ? sprites->currentStateName() : "";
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
    DrawList list;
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
        const auto drawn = drawnBox(*entity, view, list);
        // Of a long stretch of ground, only the part on the screen is seen.
        sighting.things.push_back(
            {.id = entity.get(),
             .lifetime = entity->lifetime(),
             .look = *look,
             .name = entity->name,
             .place = entity->position(),
             .box = {std::max(box.left, view.left), std::max(box.top, view.top),
                     std::min(box.right, view.right), std::min(box.bottom, view.bottom)},
             .isCut = box.left < view.left || box.top < view.top || box.right > view.right ||
                      box.bottom > view.bottom,
             .drawn = drawn ? std::optional(drawn->first) : std::nullopt,
             .picture = drawn ? drawn->second : 0,
             .animation = animationOf(*entity),
             .facing = entity->facing(),
             .tipped = entity->rotation,
             .isBoss = dynamic_cast<const Boss*>(entity.get()) != nullptr});
        if (*look == Look::QuestItem)
            sighting.things.back().skeleton = pictureOf(*entity);
    }
    sighting.arrows = arrowsOn(map);
    sighting.shadows = shadowsOn(map, view);
    sighting.health = healthShownOn(map);
    sighting.isDialogShown = isDialogOn(map);
    sighting.slots = slotsOn(map);
    // The bunny is drawn about as wide as its body, from its ears to its feet.
    hideUnder(sighting, coverOn(map),
              hero ? std::optional(Player::torsoBox.united(Player::feetBox).moved(hero->position))
                   : std::nullopt);
    return sighting;
}

} // namespace kipzo::pilot
