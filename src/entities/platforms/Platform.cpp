/*
 * Sorts the hero's contacts for all kinds of ground. A landing gives the sound and the dust, while
 * any contact with the hero goes on to its collisionWithPlatform(), unless the subclass does the
 * bouncing. Subclasses share landedHero() and steer the rest through sfx, jumpEffect and the two
 * flags.
 */
#include "entities/platforms/Platform.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

constexpr std::pair<std::string_view, EffectKind> jumpEffects[] = {
    {"grass", EffectKind::JUMP_SPARK_NAME},
    {"cloud", EffectKind::JUMP_CLOUD_NAME},
    {"sand", EffectKind::JUMP_SAND_NAME},
    {"brownRock", EffectKind::JUMP_BROWN_ROCK_NAME},
    {"silverRock", EffectKind::JUMP_SILVER_ROCK_NAME},
};

} // namespace

Platform::Platform(LevelMap& levelMap, const LevelNode& node)
    : MultySprites(levelMap, EntityKind::Platform, node), sfx(node.extraDatas.text("sfx")) {
    // A name outside the table leaves jumpEffect empty, and landings then raise no dust.
    for (const auto& [surface, effect] : jumpEffects)
        if (node.extraDatas.text("jumpEffect") == surface)
            jumpEffect = effect;
    addPhysicBody(*this, node, PhysicFilterData::Platform);
}

Player* Platform::landedHero(const Contact& contact) {
    Player* hero = heroMet(contact);
    return hero && contact.otherElement == ELEMENT_FEET && hero->isJumpDown() ? hero : nullptr;
}

void Platform::collision(const Contact& contact) {
    if (Player* hero = landedHero(contact)) {
        if (sfx)
            playSound(*sfx);
        if (jumpEffect)
            raiseDust(hero);
    }
    // Asks heroMet() and not landedHero(), since the hero must also hear of contacts that are no
    // landing.
    if (Player* hero = heroMet(contact); hero && !haveJumpEffect)
        hero->collisionWithPlatform(*this, contact, jumpLikeEnemy);
}

Task Platform::raiseDust(Ref<Player> hero) {
    // Taken before the wait, because the hero will have left the ground by the time the dust
    // appears. Its x is read afterwards, so the dust follows it sideways.
    const float groundY = hero->y + 95 * mapScale;
    co_await wait(150ms);
    if (!hero || !jumpEffect)
        co_return;
    // Leans against the facing, by 45 degrees at rest and 60 at full speed; at half speed it is
    // 0.5 * 15 + 45 = 52.5.
    const float lean = -hero->facing() * (std::abs(hero->vx / Player::vxMax) * 15 + 45);
    game.effects.particles.createEffect(*jumpEffect, {hero->x, groundY}, {.rotation = lean});
}

} // namespace kipzo
