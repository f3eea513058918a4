/*
 * Moves the hero by its own speeds and accelerations, without the physics engine. `update`
 * integrates a step, handles the top of an arc and then checks camera and depth; `jump` starts
 * `takeOff`, a task that crouches if a dive is held, winds up and sets the upward speed. Both
 * share `vy`, `ay` and `currentVyMax`, and `isJumping` keeps landings out of the wind-up.
 * Transitions bypass `update`, so glides make the position check themselves.
 */
#include "level/hero/Player.hpp"

#include "effects/SpineObject.hpp"
#include "level/BkgPoint.hpp"
#include "level/LevelMap.hpp"
#include "level/PhysicFilterData.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace kipzo {

namespace {

// `y` shifts a skeleton against the hero's origin, for looks that would otherwise sit too high or
// too low.
struct StateSpine {
    std::string_view state;
    std::string_view skeleton;
    float y = 0;
};

constexpr StateSpine playerStateSpines[] = {
    {"up", "kipzo_jump2_spine"},
    {"up2", "kipzo_jump4_spine"},
    {"upSpecial", "kipzo_jumpspecial_spine"},
    {"upSpecial2", "kipzo_jumpspecial2_spine"},
    {"jumpPinwheel", "kipzo_map_jump1_spine"},
    {"down", "kipzo_jump1_spine"},
    {"down2", "kipzo_jump3_spine"},
    {"hurt", "kipzo_hurt_spine"},
    {"stun", "kipzo_stun_spine"},
    {"drop", "kipzo_drop_spine"},
    {"onGround", "kipzo_dropground_spine", -10 * mapScale},
    {"pinwheel", "kipzo_pinwheel_spine"},
    {"superJump", "kipzo_superjump"},
    {"jumpSkill", "kipzo_skill_jump_spine"},
    {"frogSkill1", "kipzo_skill_roll_1_spine"},
    {"frogSkill2", "kipzo_skill_roll_2_spine", 45 * mapScale},
    {"frogSkill3", "kipzo_skill_roll_3_spine"},
    {"frogSkill4", "kipzo_skill_roll_4_spine"},
    {"frogSkill5", "kipzo_skill_roll_5_spine"},
    {"frogSkill6", "kipzo_skill_roll_6_spine"},
    {"footSkill1", "kipzo_skill_foot_1_spine", -20 * mapScale},
    {"footSkill2", "kipzo_skill_foot_2_spine"},
    {"portal", "kipzo_jump_portal_spine"},
};

constexpr Millis windUpTime = 150ms;
constexpr Millis longestCrouch = 5s;
constexpr float fatalDepthBelowScreen = 100 * mapScale;
/// A roll with no ground under it lands this far above the world's bottom line.
constexpr float rollFloorHeight = 125;

} // namespace

Player::Player(LevelMap& levelMap, bool inBossFight)
    : Entity(levelMap, EntityKind::Player), isBossFight(inBossFight), camera_(levelMap) {
    for (const StateSpine& look : playerStateSpines) {
        SpineObject& spine = addDisplayState(look.state, map.makeSpine(look.skeleton));
        spine.setScale(mapScale);
        spine.y = look.y;
    }
    dam = 1;
    map.player = *this;
    setDisplayState("down");
    // Until then the hero has no body and ignores the tilt, since `isDisableControl` starts out
    // true.
    after(1ms, [this] { createBodyPhysic(); });
}

void Player::createBodyPhysic() {
    // The order of the boxes matches ELEMENT_TORSO and ELEMENT_FEET.
    addBody({.elements = {BodyElement::box(torsoBox), BodyElement::box(feetBox)},
             .filter = PhysicFilterData::Player});
    setBodyActive(!isDisabled);
    setDisableControl(false);
}

void Player::setDisplayState(std::string_view stateName, bool loop) {
    Widget::setDisplayState(stateName);
    state<SpineObject>(stateName).play(!loop);
}

void Player::showRising(bool special) {
    if (special)
        setDisplayState(indexState_ ? "upSpecial2" : "upSpecial");
    else
        setDisplayState(indexState_ ? "up2" : "up");
}

void Player::update(float dt, Millis) {
    if (isDisabled || isDisabledMove)
        return;

    const float stepVx = surroundings_.isBlocked() ? 0 : vx;
    // Read before `passApex`, so a change of `currentVyMax` in there counts only from the next
    // step.
    const float fallCap = currentVyMax;
    float nextVy = vy + ay * dt;
    // From -5 with a gain of 8 the speed becomes 3, which is an apex. A halted hero, with speed
    // and gain both 0, passes none.
    const bool isAtApex = vy <= 0 && nextVy >= 0 && nextVy != vy;
    if (isAtApex) {
        passApex();
        // At exactly 0 the same apex would be passed again as soon as gravity returns.
        nextVy = std::max(nextVy, creep);
    }
    vy = std::min(nextVy, fallCap);
    // Only now is `vy` above 0, which `isJumpDown` needs to see a landing.
    if (isAtApex)
        landIfSunk();
    translate({stepVx * dt, vy * dt});
    checkPlayerPosition();
}

// The order of the cases matters: a pinwheel keeps its look, and a hurt ends before any skill is
// looked at. A slam or a fever move in use goes on unchanged.
void Player::passApex() {
    ay = ayDown;
    dropDown(true);
    if (inPinwheelUsing)
        return;

    if (inHurt) {
        inHurt = false;
        enterPlay();
        showFalling();
    } else if (inSkillActivating != Skill::None) {
        checkActivateSkill();
    } else if (inSkillUsing == Skill::Roll) {
        endRoll();
    } else if (inSkillUsing == Skill::None) {
        showFalling();
    }
}

void Player::landIfSunk() {
    // Feet that turn downward inside the ground begin no new contact with it, and would fall through.
    if (Entity* ground = surroundings_.firmGround(); ground && !isInSkill())
        ground->collision({ContactPhase::Began, *this, 1, ELEMENT_FEET});
}

void Player::checkPlayerPosition() {
    // Measured before the camera moves, so the fall below is judged by the view of the last step.
    const float screenY = localToContent().y;
    if (!isBossFight)
        camera_.follow(*this);

    if (screenY > game.screen.contentHeight + fatalDepthBelowScreen) {
        playSound("c5");
        game.progress.analytics.sendEvent("Player die", "Fall off", map.mapKey());
        onDeath();
    } else if (inSkillActivating == Skill::Roll && vy > 0 && y >= map.bkgPoint->y - rollFloorHeight) {
        checkResolveSkill();
    }
}

Transition Player::glideTo(Vec2 place, Millis time, Easing easing) {
    return transitionTo({.x = place.x, .y = place.y, .time = time, .easing = easing}).onStep([this](float) {
        checkPlayerPosition();
    });
}

void Player::jump(JumpOptions options, Callback onJumped) {
    if (isJumping)
        return;
    // Comes before the test of `vy`, so a call that does not take off still resets the speed.
    if (options.resetVy)
        currentVyMax = vyMax;
    if (vy <= 0)
        return;
    timerJump_.cancel();
    timerJump_ = takeOff(options, std::move(onJumped));
}

Task Player::takeOff(JumpOptions options, Callback onJumped) {
    if (isDropDown && !options.special) {
        halt();
        setDisableControl(true, true);
        setDisplayState("onGround");
        // The crouch ends when the dive is released or this timer is no longer pending. Only a
        // dive still held by then counts for the achievement.
        timerReleaseDropdown = wait(longestCrouch);
        co_await waitInWorld(20ms);
        while (isDropDown && timerReleaseDropdown.isPending())
            co_await waitInWorld(0ms);
        if (isDropDown)
            count(Achievement::HOLD_ON_BUNNY);
    }

    // With no acceleration the hero sinks just 0.15 units during the wind-up, and counts as
    // falling rather than at an apex.
    vy = 1;
    ay = 0;
    showRising(options.special);
    // Flipped after the rising look is chosen, so "up" is followed by "down2" and "up2" by "down".
    indexState_ = !indexState_;
    if (!options.keepControlOff)
        setDisableControl(false);
    isJumping = true;
    playSound(fmt::format("pl{}", engine().random.integer(1, 6)));

    co_await waitInWorld(windUpTime);
    ay = ayUp;
    // At the normal speed of 960 against 1440, both times `mapScale`, the rise takes about 2/3 s
    // and reaches about 320 times `mapScale`.
    vy = -currentVyMax;
    isJumping = false;
    if (onJumped)
        onJumped();
}

void Player::restoreGravity() {
    ay = ayDown;
    currentVyMax = vyMax;
}

void Player::didAccelerometer(const TiltEvent& tilt) {
    // A `yRaw` of half `fullTilt` gives -0.5: the hero faces left at half of `vxMax`. Facing
    // changes even while control is off, as long as the listener is connected.
    const float lean = std::clamp(-tilt.yRaw / fullTilt, -1.f, 1.f);
    xScale = lean >= 0 ? 1 : -1;
    if (!isDisableControl)
        vx = lean * vxMax;
}

void Player::setDisableControl(bool flag, bool keepListener) {
    // Nothing happens unless the flag changes. After a call with `keepListener`, a plain `true`
    // therefore leaves the listener connected.
    if (std::exchange(isDisableControl, flag) == flag || keepListener)
        return;
    tiltListener_.disconnect();
    if (!flag)
        tiltListener_ = engine().input.accelerometer.connect(
            *this, [this](const TiltEvent& tilt) { didAccelerometer(tilt); });
}

void Player::powerUp(std::optional<Millis> time, int damage) {
    onSuperPower = true;
    dam = damage;
    // Otherwise the end of an earlier, shorter power would cut this one off.
    timerPower_.cancel();
    if (time)
        timerPower_ = after(*time, [this] { powerDown(); });
}

void Player::powerDown() {
    timerPower_.cancel();
    onSuperPower = false;
    dam = 1;
}

void Player::count(Achievement achievement) const {
    game.progress.achievements.checkAchievement(achievement);
}

} // namespace kipzo
