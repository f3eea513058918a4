#pragma once

#include "level/Entity.hpp"
#include "level/hero/HeroCamera.hpp"
#include "level/hero/Surroundings.hpp"

namespace kipzo {

enum class Achievement;

inline constexpr int ELEMENT_TORSO = 1;
inline constexpr int ELEMENT_FEET = 2;
/// Of the flying pig: the only one that can be stomped.
inline constexpr int ELEMENT_BALLOON = 1;

/// The hero: a bunny that bounces on whatever its feet land on and is steered by tilt. The level map makes
/// one at every spawn. All its motion is its own; its body only reports contacts.
///
/// Player.cpp has its motion, PlayerContacts.cpp what happens to it, and PlayerSkills.cpp its moves.
class Player : public Entity {
public:
    enum class Skill { None, Roll, Foot, FeverPinwheel };

    struct JumpOptions {
        /// Takes off at the normal speed, whatever a platform or a dive has made of it.
        bool resetVy = false;
        /// Off an enemy or a special platform: its own look, and no waiting for a held dive.
        bool special = false;
        bool keepControlOff = false;
    };

    static constexpr float vxMax = 500 * mapScale;
    static constexpr float vyMax = 800 * mapScale * 1.2f;
    static constexpr float ayUp = 1000 * mapScale * 1.2f * 1.2f;
    static constexpr float ayDown = 1200 * mapScale * 1.2f * 1.2f;
    static constexpr Rect torsoBox{-38.5f, -49, 38.5f, 28};
    static constexpr Rect feetBox{-38.5f, 42, 38.5f, 77};
    /// What it deals during a skill or a fever move.
    static constexpr int superDam = 99;

    /// Becomes the map's `player`. In a boss fight the camera stays put.
    Player(LevelMap& levelMap, bool inBossFight);

    const bool isBossFight;
    float vx = 0;
    /// Above 0 while falling.
    float vy = 0;
    float ay = ayDown;
    /// The speed of the next take-off, and the cap of the fall.
    float currentVyMax = vyMax;

    /// During the wind-up of a take-off and a fever glide.
    bool isJumping = false;
    /// While transitions move it instead of its own step.
    bool isDisabledMove = false;
    bool isDisableControl = true;
    /// It has lost health since it was made.
    bool isLosingHealth = false;
    /// From a knock-up to the top of its arc.
    bool inHurt = false;
    bool inInvulnerable = false;
    bool onSuperPower = false;
    bool isDeath = false;
    bool inPinwheelUsing = false;
    bool isDropDown = false;
    /// A skill is activating until it lands, and in use from then on.
    Skill inSkillActivating = Skill::None;
    Skill inSkillUsing = Skill::None;
    /// Pending while a held dive keeps the hero on the ground.
    Timer timerReleaseDropdown;

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;
    bool isSlamming() const override {
        return inSkillActivating == Skill::Foot || inSkillUsing == Skill::Foot;
    }
    bool isInSkill() const { return inSkillActivating != Skill::None || inSkillUsing != Skill::None; }
    bool isProtected() const { return inInvulnerable || onSuperPower; }

    /// Shows one of its looks from the start.
    void setDisplayState(std::string_view stateName, bool loop = false);

    /// Takes off after a wind-up of 150 ms. Only a falling hero does.
    void jump(JumpOptions options, Callback onJumped = {});
    /// Falling and not winding up: a platform takes its feet as a landing.
    bool isJumpDown() const { return vy > 0 && !isJumping; }
    void didAccelerometer(const TiltEvent& tilt);
    /// With `keepListener` it still turns to face the tilt.
    void setDisableControl(bool flag, bool keepListener = false);
    void lookDown(bool on) { camera_.lookDown(on); }
    /// Without a time it lasts until `powerDown`.
    void powerUp(std::optional<Millis> time = {}, int damage = superDam);
    void powerDown();

    /// `contact` is the platform's own.
    void collisionWithPlatform(const Entity& platform, const Contact& contact, bool special);
    void jumpOnSpear(int damage);
    /// Throws a falling hero upward, unless `noBounce`; knocks any other back. The caller checks
    /// `isProtected`.
    void onEnemyAttack(const Entity& attacker, bool noBounce = false);
    /// Harm without a knock-back or invulnerability. Says whether it killed the hero.
    bool getDam(int amount);
    void makeInvulnerable(Millis time = 1500ms);
    void onDeath();

    /// These three take the hero out of play, and end whatever move it was making.
    void capture(bool on, bool keepBodyOff = false);
    void jumpOnPortal(const DisplayObject& portal, Millis time);
    /// Ends when the hero has glided up to the quest giver.
    Task talkWithNpc(Entity& npc);
    void jumpAfterTalkingWithNpc();
    /// Puts the hero back into play at another place, whatever it was doing: it falls, steers and can be
    /// hurt.
    void arriveAt(Vec2 place);

    /// "roll" or "foot". Says whether the hero was free to start it.
    bool activeSkill(std::string_view skillName);
    bool activePinwheel();
    void deactivePinwheel(bool keepState = false);
    void dropDown(bool release = false);

    /// The moves that a fever item starts, at its own place.
    void activeFeverPinwheel(Vec2 item);
    void activeFeverRolling(Vec2 item);
    void activeFeverSlam(Vec2 item);

private:
    /// A speed too small to see, which still tells the camera and the contact rules a direction.
    static constexpr float creep = 0.001f;

    void createBodyPhysic();
    void passApex();
    void landIfSunk();
    void checkPlayerPosition();
    Task takeOff(JumpOptions options, Callback onJumped);
    Transition glideTo(Vec2 place, Millis time, Easing easing = easing::linear);
    void halt() { vx = vy = ay = 0; }
    void restoreGravity();
    void showRising(bool special = false);
    void showFalling() { setDisplayState(indexState_ ? "down2" : "down"); }
    void count(Achievement achievement) const;

    /// True when a skill has dealt with the contact.
    bool meetDuringMove(const Entity& other, bool withFeet);
    void meetEnemy(const Entity& enemy, const Contact& contact);
    void meetHazard(const Entity& hazard);
    void reflect();
    Task drown();
    Task sufferAttack(int damage, bool noBounce);
    void knockUp(int damage);
    Task knockBack(int damage);
    /// Says whether the hero has survived.
    bool loseHealth(int amount);
    Task blink(int times);
    Task enterPortal(Vec2 place, Millis time);
    Task approach(Ref<Entity> npc);
    void freeze(std::string_view stateName, bool loop);
    void enterPlay();

    bool canStartMove() const;
    void activeFrogSkill() { startSkill(Skill::Roll); }
    void activePumpkinSkill() { startSkill(Skill::Foot); }
    void startSkill(Skill skill);
    void checkActivateSkill();
    void checkResolveSkill();
    Task hoverBeforeRoll();
    Task hoverBeforeSlam();
    Task roll(float range);
    Task rollAlong(float range);
    void followWithDust();
    void stopDust();
    void endRoll();
    Task slam();
    void createExplosion();
    void startFever(Vec2 item);
    void endFeverLights();
    Task feverPinwheel(Vec2 item);
    Task feverRoll(Vec2 item);
    Task feverSlam(Vec2 item);
    /// Leaves nothing of a take-off, a hurt, a skill, a glide or a fever move behind. Control stays as it is.
    void endMoves();

    HeroCamera camera_;
    Connection tiltListener_;
    Surroundings surroundings_{*this};
    /// Bounces take turns between two poses.
    bool indexState_ = false;
    bool isFeverLit_ = false;
    int killWithRolling_ = 0;

    Task timerJump_;
    /// The running step of a skill, a fever move, or a glide to a portal or a quest giver.
    Task move_;
    Task hurt_;
    Task transInvul_;
    Task damageBlink_;
    Timer invulnerableEnd_;
    Timer timerPower_;
    Timer reflectEnd_;
    Timer pinwheelWhirr_;
    Timer feverLightsEnd_;
    FrameTimer spearRecovery_;
    Connection updateRollingEffect_;
};

} // namespace kipzo
