/*
 * Turns contacts into hits, and hits into a recovery or a death. `collision` sorts a new contact
 * by the other party's kind; a stomp, a hero with super power or an explosion reaches
 * `onAttacked`, which takes the enemy out of play and then either brings it back after a second or
 * runs `onDeath`. The rest are pieces that derived enemies combine into their own patrols, deaths
 * and returns. `isDisabled` is the gate they share: it blocks contacts at once, while the body
 * itself is switched off a tick later.
 */
#include "entities/enemies/Enemy.hpp"

#include "entities/pickups/Coin.hpp"
#include "entities/pickups/PotionItem.hpp"
#include "level/BkgPoint.hpp"
#include "level/LevelMap.hpp"
#include "level/LevelPictures.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

constexpr float farBelow = 1500;
constexpr int energyPerKill = 10;
constexpr int diveChancePercent = 35;

// Upper bounds, exclusive and ascending, of which the first above the roll wins. Rolls 0 to 24
// give a big star, 25 to 54 a potion, 55 to 84 a small star and 85 to 99 nothing.
constexpr std::pair<int, Enemy::Drop> dropsBelowRoll[] = {
    {25, Enemy::Drop::BigStar},
    {55, Enemy::Drop::Potion},
    {85, Enemy::Drop::SmallStar},
};

int freshRoll(Engine& engine, int low, int high) {
    engine.reseedFromClock();
    return engine.random.integer(low, high);
}

} // namespace

LevelNode pictureNode(std::string_view picture, Vec2 place, Vec2 scales) {
    return {.positionX = place.x,
            .positionY = place.y,
            .scaleX = scales.x,
            .scaleY = scales.y,
            .sprites = {{.sprite = std::string(picture)}}};
}

// Y grows downwards, so `max` picks the lower of home and ground. With a home at 400 and ground at
// 900, the limit is 2400.
bool isFarBelowLevel(const Entity& entity) {
    const float groundY = entity.map.bkgPoint ? entity.map.bkgPoint->y : 0;
    return entity.y > std::max(entity.initY, groundY) + farBelow;
}

Enemy::Enemy(LevelMap& levelMap, const LevelNode& node, EntityKind kind)
    : MultySprites(levelMap, kind, node),
      enemyType(node.extraDatas.text("monsterType").value_or(node.reflection)),
      soundAttacked(node.extraDatas.text("soundAttacked").value_or("")) {
    dam = 20;
    haveSpear = node.extraDatas.has("haveSpear");
    if (!node.physics.empty())
        addPhysicBody(*this, node, PhysicFilterData::Enemy, node.extraDatas.has("flipBody"));
}

void Enemy::collision(const Contact& contact) {
    if (!contact.began() || isDisabled)
        return;
    switch (kindOfOther(contact)) {
    case EntityKind::Player: return collisionWithPlayer(*contact.otherAs<Player>(), contact);
    case EntityKind::Explosion: return onAttacked(*contact.otherAs<Entity>());
    case EntityKind::Platform: return collisionWithPlatform();
    case EntityKind::Wall: return collisionWithWall();
    default: return;
    }
}

void Enemy::collisionWithPlatform() {
    showState("normal");
    // Only a falling enemy jumps again; touching a platform on the way up must not restart the
    // jump.
    if (vy > 0)
        jump();
}

void Enemy::collisionWithPlayer(Player& hero, const Contact& contact) {
    if (hero.onSuperPower || contact.otherElement == ELEMENT_FEET)
        onAttacked(hero);
}

// Damage adds up over hits: with 30 `hp`, an attacker of 20 leaves 10 and the next such hit is
// fatal. `takeHit` has already disabled the enemy here, so further contacts are ignored until
// `recoverFromHit` ends.
void Enemy::onAttacked(Entity& attacker) {
    if (wardsOff(attacker))
        return;
    const bool isFatal = takeHit(attacker);
    showState("onAttacked", true);
    if (isFatal)
        onDeath({.delay = timeDie});
    else
        recoverFromHit();
}

Task Enemy::recoverFromHit() {
    playSound(soundAttacked);
    co_await wait(1s);
    returnToPlay();
    showState("normal", true);
}

// The achievements and energy are granted before the first wait, so they don't depend on the fade
// finishing. The drop follows the removal flag with no wait between them, as it still needs this
// enemy's position and map.
Task Enemy::onDeath(DeathOptions options) {
    recordKill(enemyType == "SkeletonEnemy" ? std::optional(Achievement::BONE_CRUSHER) : std::nullopt);
    giveSkillEnergy();
    if (!options.noDeathState)
        showState("onDeath", true);
    if (!options.silent)
        playDeathSound();
    co_await wait(options.delay);

    if (!options.silent)
        showDeathEffect();
    co_await fadeOut();
    needRemove = true;
    dropItem();
}

Enemy::Drop Enemy::dropFor(int roll) {
    for (const auto& [bound, drop] : dropsBelowRoll)
        if (roll < bound)
            return drop;
    return Drop::Nothing;
}

void Enemy::dropItem() {
    const Drop drop = dropFor(freshRoll(engine(), 0, 99));
    if (drop == Drop::Nothing)
        return;
    Entity* item = nullptr;
    if (drop == Drop::Potion)
        item = &map.spawn<PotionItem>(position());
    else
        item = &map.spawn<Coin>(position(), drop == Drop::BigStar ? Coin::redAmount : Coin::blueAmount);
    item->alpha = 0;
    item->transitionTo({.alpha = 1, .time = 500ms});
}

std::optional<Vec2> Enemy::toHero() const {
    return map.player ? std::optional(map.player->position() - position()) : std::nullopt;
}

bool Enemy::isHeroWithin(float range) const {
    const auto offset = toHero();
    return offset && std::abs(offset->x) < range;
}

// The product is negative only when offset and speed point opposite ways: a hero 100 to the right
// moving at -50 approaches, one moving at 50 does not. A hero standing still gives 0 and doesn't
// count.
bool Enemy::isHeroApproaching(float range) const {
    const auto offset = toHero();
    return offset && std::abs(offset->x) <= range && offset->x * map.player->vx < 0;
}

void Enemy::addExtraState(const LevelNode& node, std::string_view stateName, std::string_view partName) {
    if (node.sprites.empty())
        return;
    if (const auto asset = node.sprites.front().extraDatas.text(stateName)) {
        part(partName).addDisplayState(stateName, makeLevelPicture(map, *asset));
        showState("normal");
    }
}

Task Enemy::startDelayed(const LevelNode& node) {
    const auto timeDelay = node.extraDatas.seconds("timeDelay");
    if (!timeDelay)
        co_return;
    isDisabled = true;
    co_await wait(*timeDelay);
    isDisabled = false;
}

// The test of direction keeps an enemy from turning on every frame at the edge. With a range of
// 200 and an offset of 205 it is past the end while `vx` is above 0, but no longer once
// `turnAbout` has reversed it.
bool Enemy::isPastEnd(float range) const {
    const float offset = x - initX;
    return (offset >= range && vx > 0) || (offset <= -range && vx < 0);
}

void Enemy::turnAbout() {
    vx = -vx;
    xScale = -xScale;
}

void Enemy::fly(float dt) {
    vy += ay * dt;
    translate(Vec2{vx, vy} * dt);
    if (isFarBelowLevel(*this))
        needRemove = true;
}

void Enemy::switchBodyOff() {
    after(1ms, [this] { setBodyActive(false); });
}

void Enemy::takeOutOfPlay() {
    isDisabled = true;
    timer.cancel();
    switchBodyOff();
}

// Leave at least a tick after `takeOutOfPlay`, or its pending switch-off will turn the body off
// again after this has turned it on.
void Enemy::returnToPlay() {
    isDisabled = false;
    setBodyActive(true);
}

void Enemy::hideAway() {
    isDisabled = true;
    setBodyActive(false);
    hide();
}

bool Enemy::takeHit(const Entity& attacker) {
    takeOutOfPlay();
    hp -= attacker.dam;
    return hp <= 0;
}

// An attacker that isn't the hero, such as an explosion, fails the cast and gets the chance alone:
// rolls 1 to 35 out of 100 succeed.
bool Enemy::diveTest(const Entity& attacker) const {
    // A dive starts at a speed of exactly 1.
    const auto* hero = dynamic_cast<const Player*>(&attacker);
    if (hero && hero->isDropDown && (hero->vy == 1 || hero->vy > Player::vyMax / 2))
        return true;
    return freshRoll(engine(), 1, 100) <= diveChancePercent;
}

void Enemy::count(Achievement achievement) const {
    game.progress.achievements.checkAchievement(achievement);
}

void Enemy::recordKill(std::optional<Achievement> ofKind) const {
    game.progress.achievements.checkChain({Achievement::FIRST_KILL, Achievement::CRUSHER});
    if (ofKind)
        count(*ofKind);
    reportKill();
}

void Enemy::reportKill() const {
    game.progress.analytics.sendEvent("Enemy Die", map.mapKey(), enemyType, 1);
}

void Enemy::giveSkillEnergy() const {
    game.userData.getMana(energyPerKill);
}

void Enemy::playDeathSound() const {
    playSound(soundDeath.empty() ? soundAttacked : soundDeath);
}

void Enemy::showDeathEffect(float effectScale) const {
    game.effects.particles.createEffect(EffectKind::DEATH_NAME, position(), {.scale = effectScale});
}

Transition Enemy::fadeOut() {
    return transitionTo({.alpha = 0, .time = 250ms});
}

void Enemy::countOnScreenDeath() const {
    game.progress.achievements.checkChain({Achievement::CRACK_SEE_IT, Achievement::CLUMSY_YOU});
}

void Enemy::flingAtScreen() {
    playSound("md11");
    countOnScreenDeath();
    showState("onScreen", true);
}

// The base's `onDeath` is named outright, so an override in a derived class isn't run. It records
// the kill and grants the energy, so callers must not do so as well.
Task Enemy::dieOnScreen() {
    flingAtScreen();
    return Enemy::onDeath({.delay = onScreenTime, .noDeathState = true, .silent = true});
}

// This wait isn't kept in `timer`, so `takeOutOfPlay` doesn't cancel it.
void Enemy::lieInWait() {
    after(respawnWait, [this] { waitRespawn = true; });
}

// The flag is cleared before `respawn`, which therefore runs once per return. The result is still
// true on that frame, so the caller skips its usual movement. `toHero` can't be empty inside the
// branch, since `isHeroWithin` needs a hero.
bool Enemy::checkRespawn() {
    if (!waitRespawn)
        return false;
    if (isHeroWithin(respawnRange)) {
        waitRespawn = false;
        respawn(toHero()->x);
    }
    return true;
}

void Enemy::revive(int hits) {
    hp = hits;
    haveSpear = false;
    returnToPlay();
}

} // namespace kipzo
