#pragma once

#include "level/Entity.hpp"

namespace kipzo {

inline constexpr int ELEMENT_TORSO = 1;
inline constexpr int ELEMENT_FEET = 2;

/// The hero: a bunny that bounces on whatever its feet land on and is steered by tilt. The level map makes
/// one at every spawn. All its motion is its own; its body only reports contacts.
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

    /// Becomes the map's `player`. In a boss fight the camera stays put.
    Player(LevelMap& map, bool isBossFight);

    float vx = 0;
    /// Above 0 while falling.
    float vy = 0;
    float ay = ayDown;
    /// The speed of the next take-off, and the cap of the fall.
    float currentVyMax = vyMax;

    bool isJumping = false;
    bool isDisabledMove = false;
    bool isDisableControl = true;
    bool isLosingHealth = false;
    bool inHurt = false;
    bool inInvulnerable = false;
    bool onSuperPower = false;
    bool isDeath = false;
    bool inPinwheelUsing = false;
    bool isDropDown = false;
    Skill inSkillActivating = Skill::None;
    Skill inSkillUsing = Skill::None;

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;
    bool isSlamming() const override {
        return inSkillActivating == Skill::Foot || inSkillUsing == Skill::Foot;
    }

    // Motion
    void jump(JumpOptions options, Callback onJumped = {});
    /// Falling and not winding up: a platform takes its feet as a landing.
    bool isJumpDown() const { return vy > 0 && !isJumping; }
    void didAccelerometer(const TiltEvent& tilt);
    void setDisableControl(bool flag, bool keepListener = false);
    void lookDown(bool on);

    // Contacts and harm
    /// `contact` is the platform's own.
    void collisionWithPlatform(const Entity& platform, const Contact& contact, bool special);
    void onEnemyAttack(const Entity& attacker, bool noBounce = false);
    /// Harm without a knock-back or invulnerability. Says whether it killed the hero.
    bool getDam(int amount);
    void capture(bool on, bool keepBodyOff = false);
    void makeInvulnerable(Millis time = 1500ms);
    void jumpOnPortal(const DisplayObject& portal, Millis time);
    /// Puts the hero back into play at another place, whatever it was doing: it falls, steers and can be
    /// hurt.
    void arriveAt(Vec2 place);
    void onDeath();

    // Skills
    /// "roll" or "foot". Says whether the hero was free to start it.
    bool activeSkill(std::string_view skillName);
    bool activePinwheel();
    void deactivePinwheel(bool keepState = false);
    void dropDown(bool release = false);
};

} // namespace kipzo
