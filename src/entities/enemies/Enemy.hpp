#pragma once

#include "level/MultySprites.hpp"
#include "progress/Achievement.hpp"

namespace kipzo {

struct DeathOptions {
    /// From the fatal hit until the enemy starts to fade.
    Millis delay = 250ms;
    /// Keeps the state that is shown.
    bool noDeathState = false;
    /// Neither the death sound nor the particles.
    bool silent = false;
};

/// The node of something that appears while a level runs and has one picture.
LevelNode pictureNode(std::string_view picture, Vec2 place, Vec2 scales);

/// So far under both its home and the level's ground that it can never be seen again.
bool isFarBelowLevel(const Entity& entity);

/// The base of every enemy, boss and minion: its side of a contact, its hit reaction and its death. What a
/// touch does to the hero is the hero's rule, which reads `dam`, `haveSpear` and their like.
///
/// Level data: `haveSpear`, `flipBody`, `soundAttacked`, `monsterType`. A node without shapes gives no body.
class Enemy : public MultySprites {
public:
    enum class Drop { BigStar, Potion, SmallStar, Nothing };

    Enemy(LevelMap& levelMap, const LevelNode& node, EntityKind kind = EntityKind::Enemy);

    int hp = 1;
    float vx = 1.25f * mapScale;
    /// Above 0 while falling.
    float vy = 0;
    float vyMax = 200 * mapScale;
    float ax = 0;
    float ay = 0;
    /// Labels the kill event, and decides some achievements.
    std::string enemyType;
    /// An empty name is no sound.
    std::string soundAttacked;
    std::string soundDeath;
    std::string soundRespawn;
    /// The delay of the death that a fatal hit starts.
    Millis timeDie = 250ms;

    /// Hands a contact that has just begun to one of the hooks below, unless the enemy is disabled.
    void collision(const Contact& contact) override;
    virtual void collisionWithWall() {}
    virtual void collisionWithPlatform();
    virtual void collisionWithPlayer(Player& hero, const Contact& contact);
    virtual void jump() {}

    /// The attacker is the hero or an explosion.
    virtual void onAttacked(Entity& attacker);
    /// Rewards, fade, drop and removal; `.then(...)` runs after the drop. It leaves contacts on, so call
    /// `takeOutOfPlay` first.
    virtual Task onDeath(DeathOptions options = {});
    virtual void dropItem();

    /// For a roll from 0 to 99.
    static Drop dropFor(int roll);

protected:
    /// Attack cues are played for a hero within this, sideways.
    static constexpr float hearingRange = 960;
    static constexpr float respawnRange = hearingRange / 2;
    static constexpr Millis respawnWait = 10s;
    static constexpr Millis onScreenTime = 1500ms;

    /// What the enemy is in the middle of: a pause, a wind-up, an attack. A hit cancels it.
    Task timer;
    /// Dead, and ready to come back.
    bool waitRespawn = false;

    /// From the enemy to the hero; nothing between the hero's death and its next spawn.
    std::optional<Vec2> toHero() const;
    /// Nearer than the range, sideways.
    bool isHeroWithin(float range) const;
    /// At most that far away sideways, and moving towards the enemy.
    bool isHeroApproaching(float range) const;
    /// Adds to a part the state that the node's first part names under this key, if it does.
    void addExtraState(const LevelNode& node, std::string_view stateName, std::string_view partName = "root");
    /// Keeps it disabled for the node's `timeDelay`. Ends at once without one.
    Task startDelayed(const LevelNode& node);

    /// That far from its home sideways, or further, and still moving away.
    bool isPastEnd(float range) const;
    /// Mirrors it and reverses its sideways speed.
    void turnAbout();
    /// One step under the gravity `ay`. Falling far below the level removes the enemy.
    void fly(float dt);

    // Being hit
    /// The usual spear rule: a spear wards off all but the slam.
    bool wardsOff(const Entity& attacker) const { return haveSpear && !attacker.isSlamming(); }
    /// A tick later, so that the other party still gets its side of the contact.
    void switchBodyOff();
    /// Disables it, cancels `timer` and switches the body off.
    void takeOutOfPlay();
    void returnToPlay();
    /// Disabled, unseen and without a body, at once.
    void hideAway();
    /// `takeOutOfPlay` and the attacker's damage. Says whether that was fatal.
    bool takeHit(const Entity& attacker);
    /// Whether a kill flings the enemy at the screen: always for a diving hero, else by chance.
    bool diveTest(const Entity& attacker) const;

    // The pieces of a death
    void count(Achievement achievement) const;
    /// The achievements of any kill, that of this kind, and the analytics event.
    void recordKill(std::optional<Achievement> ofKind = {}) const;
    /// The analytics event alone.
    void reportKill() const;
    void giveSkillEnergy() const;
    void playDeathSound() const;
    void showDeathEffect(float effectScale = mapScale) const;
    Transition fadeOut();
    /// The achievements of an on-screen death.
    void countOnScreenDeath() const;
    /// The sound, the achievements and the state "onScreen".
    void flingAtScreen();
    /// `flingAtScreen`, then the base's death without a state, sound or particles of its own.
    Task dieOnScreen();

    // Coming back
    /// Sets `waitRespawn` after `respawnWait`.
    void lieInWait();
    /// For `update`: true while `waitRespawn`, which it ends with `respawn` once the hero is near.
    bool checkRespawn();
    /// `dx` leads to the hero.
    virtual void respawn([[maybe_unused]] float dx) {}
    /// Back in play with these hits and no spear.
    void revive(int hits);

private:
    Task recoverFromHit();
};

} // namespace kipzo
