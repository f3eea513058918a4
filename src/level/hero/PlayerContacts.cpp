/*
 * Turns what the hero touches into stomps, hits, knock-backs and death, and holds or frees it for
 * portals, captors and talks. collision() records the contact, lets a running skill take it first
 * and then picks a handler by kind. A hit passes through onEnemyAttack() into the task hurt_,
 * which throws the hero up or pushes it back and takes the life on the way. Whoever calls
 * loseHealth() must stop when it answers false, as onDeath() has then already run.
 */
#include "level/hero/Player.hpp"

#include "engine/Sprite.hpp"
#include "level/LevelMap.hpp"
#include "level/LifeBar.hpp"
#include "level/hero/DeathFlight.hpp"

namespace kipzo {

namespace {

constexpr int manaForAHit = 10;
constexpr float knockUpFactor = 1.3f;
/// The distance of a knock-back, in seconds of the speed at which the hero came.
constexpr float knockBackReach = 0.35f;
constexpr Millis blinkStep = 250ms;
constexpr int endlessly = 0;
/// From the quest giver to the hero who talks with it, when both face right.
constexpr Vec2 talkingOffset{-100, -20};

} // namespace

void Player::collision(const Contact& contact) {
    // Noted ahead of the filters below, because the ends of contacts and those of a disabled hero
    // have to reach the lists too. Otherwise a wall that the hero has left would stay in them.
    surroundings_.note(contact);
    const Entity* other = contact.otherAs<Entity>();
    const bool withTorso = contact.selfElement == ELEMENT_TORSO;
    // meetDuringMove() comes last in the chain because it counts, plays sounds and may start a
    // skill's next phase. It must see nothing but fresh contacts of a hero that is free and alive.
    if (!other || !contact.began() || isDisabled || isDeath || meetDuringMove(*other, !withTorso))
        return;

    switch (other->entity) {
    case EntityKind::Enemy: return meetEnemy(*other, contact);
    case EntityKind::Explosion:
    case EntityKind::FallingObject:
    case EntityKind::EnemyFire: return meetHazard(*other);
    // Feet alone in the water change nothing here; the hero drowns once its torso touches it.
    case EntityKind::Water:
        if (withTorso)
            drown();
        return;
    case EntityKind::ReflectWall:
        if (withTorso)
            reflect();
        return;
    default: return;
    }
}

// True when a skill takes the contact for itself, so that collision() goes no further. With no
// skill running the answer is false and an enemy or water gets its usual treatment.
bool Player::meetDuringMove(const Entity& other, bool withFeet) {
    const bool isEnemy = other.entity == EntityKind::Enemy;
    const bool isWater = other.entity == EntityKind::Water;
    if (!isEnemy && !isWater && other.entity != EntityKind::Platform)
        return false;
    // Coming down on something ends the pinwheel, but here by its flag alone. The repeating sound
    // in activePinwheel() sees the cleared flag at its next turn and cancels itself.
    if (withFeet && vy > 0)
        inPinwheelUsing = false;

    if (inSkillActivating != Skill::None) {
        if (isWater)
            playSound("pl7");
        if (isWater && inSkillActivating == Skill::Roll)
            count(Achievement::NINJA_BUNNY);
        // Falling onto a platform or into water sets the roll or the slam off. On the way up, or
        // at an enemy, the contact is swallowed and the skill goes on activating.
        if (!isEnemy && vy > 0)
            checkResolveSkill();
        return true;
    }
    // The increment stands last so that a spear carrier or a contact outside a roll does not raise
    // the count. Comparing with exactly 2 reports once per roll: a third enemy makes it 3, and
    // roll() starts again from 0.
    if (inSkillUsing == Skill::Roll && isEnemy && !other.haveSpear && ++killWithRolling_ == 2)
        count(Achievement::UNSTOPPABLE);
    return inSkillUsing != Skill::None;
}

void Player::meetEnemy(const Entity& enemy, const Contact& contact) {
    if (enemy.haveAttackEffect)
        return;
    const bool withFeet = contact.selfElement == ELEMENT_FEET;
    // A flying pig is stomped by its balloon, whichever part of the hero touches it. Other enemies
    // need the hero's feet, and one with a spear also a protected hero.
    const bool isStomp = enemy.isFlyPig ? contact.otherElement == ELEMENT_BALLOON
                                        : withFeet && (!enemy.haveSpear || isProtected());
    if (isStomp)
        game.effects.particles.createEffect(EffectKind::ENEMY_HIT_NAME, {x, y + feetBox.top},
                                            {.scale = mapScale});
    // A protected hero bounces off a flying pig wherever it touches it, though without the hit
    // effect of a stomp. At other enemies a protected torso has no consequence.
    if (isStomp || (enemy.isFlyPig && isProtected()))
        jump({.resetVy = true, .special = true});
    else if (!isProtected())
        onEnemyAttack(enemy, enemy.noPlayerJump && !enemy.isFlyPig);
}

void Player::meetHazard(const Entity& hazard) {
    // Its own blast may outlast a power-up that was cut short.
    if (isProtected() || hazard.isSlamming())
        return;
    if (hazard.fireType == "CoconutFire")
        count(Achievement::COCONUT_ATTACK);
    onEnemyAttack(hazard, true);
}

void Player::reflect() {
    setDisableControl(true);
    vx = -vx;
    // A second wall within the 500 ms turns the hero round again but does not prolong the loss of
    // control.
    if (reflectEnd_.isPending())
        return;
    reflectEnd_ = after(500ms, [this] {
        // A move that has the control off gives it back itself.
        if (!isInSkill() && !isDisabledMove)
            setDisableControl(false);
    });
}

Task Player::drown() {
    playSound("pl8");
    Sprite& splash = map.insert(game.textures.getAnimation("water_splash_anim"));
    splash.setPosition({x, y - 5});
    splash.play();
    splash.after(1000ms, [&splash] { splash.remove(); });
    hide();
    // Disables the hero, so that further contacts are ignored during the second before onDeath().
    capture(true);
    co_await wait(1000ms);
    onDeath();
}

void Player::collisionWithPlatform(const Entity& platform, const Contact& contact, bool special) {
    if (isInSkill())
        return;
    // A spear hurts whichever part of the hero meets it, while a plain platform answers to the
    // feet alone. The hero's part is in otherElement here, whereas collision() finds it in
    // selfElement.
    if (platform.haveSpear)
        jumpOnSpear(platform.dam);
    else if (contact.otherElement == ELEMENT_FEET)
        jump({.resetVy = true, .special = special});
}

void Player::jumpOnSpear(int damage) {
    if (inInvulnerable || isDeath)
        return;
    playSound("c3");
    if (!loseHealth(damage))
        return;
    makeInvulnerable();
    // Kept in a member so that endMoves() can cancel it. If a captor froze the hero within the 500
    // ms, this timer would otherwise set it free again.
    spearRecovery_ = addTimer(500ms, [this] {
        isDisabled = false;
        setBodyActive(true);
    });
}

void Player::onEnemyAttack(const Entity& attacker, bool noBounce) {
    if (isDisabled || inHurt || isDeath)
        return;
    isLosingHealth = true;
    game.userData.getMana(manaForAHit);
    deactivePinwheel(true);
    // Set at once, before the task gets to run, so that a second attacker touched in the same
    // moment is turned away by the check above.
    isDisabled = true;
    dropDown(true);
    hurt_ = sufferAttack(attacker.dam, noBounce);
}

Task Player::sufferAttack(int damage, bool noBounce) {
    // Lets the contact handler that led here return before the body is switched off. The choice
    // between up and back therefore rests on vy as it is after the wait.
    co_await waitInWorld(1ms);
    setBodyActive(false);
    if (vy > 0 && !noBounce)
        knockUp(damage);
    else
        co_await knockBack(damage);
}

void Player::knockUp(int damage) {
    playSound("c3");
    setDisplayState("hurt");
    restoreGravity();
    vy = -knockUpFactor * vyMax;
    vx = 0;
    inHurt = true;
    // From here on inHurt, no longer isDisabled, keeps further attacks and new moves away.
    isDisabled = false;
    if (!loseHealth(damage))
        return;
    setDisableControl(true);
    makeInvulnerable();
}

Task Player::knockBack(int damage) {
    // Against the way the hero came: at a vx of 200 the push is -70, shortened if a wall stands
    // closer. In a boss fight the hero stays where it is.
    const float push = isBossFight ? 0 : surroundings_.limitPush(-knockBackReach * vx);
    setDisplayState("stun", true);
    playSound("c4");
    co_await transitionTo({.x = x + push, .time = 250ms, .easing = easing::outQuad});
    if (!isBossFight)
        camera_.followKnockBack(*this, push);
    if (!loseHealth(damage))
        co_return;
    makeInvulnerable();

    co_await waitInWorld(250ms);
    isDisabled = false;
    vx = 0;
    setBodyActive(true);
    if (vy < 0)
        showRising();
    else
        showFalling();
}

// False means that the hero has died and onDeath() has run. Going on to makeInvulnerable() would
// start timers on a hero that is marked for removal.
bool Player::loseHealth(int amount) {
    isLosingHealth = true;
    map.lifeBar->changeLife(-amount);
    if (map.lifeBar->currentLife() > 0)
        return true;
    onDeath();
    return false;
}

// Answers the other way round from loseHealth(): true when the hero died of it. beSwallowed()
// gives up on true.
bool Player::getDam(int amount) {
    if (!loseHealth(amount))
        return true;
    damageBlink_.cancel();
    damageBlink_ = blink(1);
    return false;
}

void Player::makeInvulnerable(Millis time) {
    inInvulnerable = true;
    // The old blinking and the old end are both cancelled first. Otherwise a second call would be
    // cut short by the end of the first.
    transInvul_.cancel();
    transInvul_ = blink(endlessly);
    invulnerableEnd_.cancel();
    invulnerableEnd_ = after(time, [this] {
        inInvulnerable = false;
        transInvul_.cancel();
        damageBlink_.cancel();
        // The blinking may be cancelled halfway through a fade, which would leave the hero
        // translucent.
        alpha = 1;
    });
}

Task Player::blink(int times) {
    // Counting down after the blink makes 1 a single blink of 500 ms. Starting from endlessly, the
    // first count gives -1 and moves away from 0, so the blinking lasts until it is cancelled.
    do {
        co_await transitionTo({.alpha = 0.1f, .time = blinkStep});
        co_await transitionTo({.alpha = 1, .time = blinkStep});
    } while (--times != 0);
}

void Player::onDeath() {
    // Drowning and a lost fight both end here; the exchange lets the first one through and ignores
    // later calls.
    if (std::exchange(isDeath, true))
        return;
    using enum Achievement;
    game.progress.achievements.checkChain({FIRST_DEAD, IT_HURTS, CRUEL_WORLD, NEVER_GIVE_UP, THIS_IS_HELL});
    endMoves();
    setBodyActive(false);
    isDisabled = false;
    tiltListener_.disconnect();
    needRemove = true;
    map.player = nullptr;
    map.addOverlay(std::make_unique<DeathFlight>(*this)).start();
}

// Ends the running moves first, since a hit or a spear recovery still under way would later switch
// the body on and clear isDisabled. It leaves the control as it is; enterPlay() undoes all three.
void Player::freeze(std::string_view stateName, bool loop) {
    endMoves();
    setDisplayState(stateName, loop);
    isDisabled = true;
    setBodyActive(false);
}

void Player::enterPlay() {
    isDisabled = false;
    setBodyActive(true);
    setDisableControl(false);
}

// With keepBodyOff, the body stays off after the release until the caller switches it on, as
// beSwallowed() does in the callback of its jump.
void Player::capture(bool on, bool keepBodyOff) {
    if (!on) {
        vy = 1;
        isDisabled = false;
        if (!keepBodyOff)
            setBodyActive(true);
        return;
    }
    // What is cut short here would have given the control back at its end.
    if (isInSkill() || isDisabledMove || inHurt || timerReleaseDropdown.isPending() ||
        reflectEnd_.isPending())
        setDisableControl(false);
    freeze("stun", true);
    vx = -facing();
    vy = 0;
}

void Player::jumpOnPortal(const DisplayObject& portal, Millis time) {
    freeze("portal", false);
    playSound("u35");
    setDisableControl(true);
    vx = vy = 0;
    // Assigned after freeze(), which cancels whatever move_ held. The control stays off until
    // enterPlay().
    move_ = enterPortal(portal.position(), time);
}

Task Player::enterPortal(Vec2 place, Millis time) {
    co_await transitionTo({.x = place.x, .y = place.y, .time = time});
}

void Player::arriveAt(Vec2 place) {
    // Stops a glide into the portal that is still running, which would go on pulling the hero to
    // the old place.
    endMoves();
    setPosition(place);
    vy = 0;
    camera_.centerOn(*this);
    enterPlay();
    update(0, engine().now());
}

Task Player::talkWithNpc(Entity& npc) {
    freeze("portal", true);
    setDisableControl(true);
    vx = -facing();
    vy = 1;
    // This is no coroutine itself: the hero is frozen by the time it returns, and the caller gets
    // the approach that is also kept in move_.
    return move_ = approach(npc);
}

Task Player::approach(Ref<Entity> npc) {
    co_await waitInWorld(1ms);
    npc->face(facing());
    // For a hero that faces left, facing() is -1 and the offset becomes 100, so it ends up on the
    // other side of the quest giver.
    const Vec2 place = npc->position() + Vec2{talkingOffset.x * facing(), talkingOffset.y};
    co_await glideTo(place, 1000ms, easing::outQuad);
}

void Player::jumpAfterTalkingWithNpc() {
    enterPlay();
    jump({.resetVy = true});
}

} // namespace kipzo
