/*
 * Runs the roll, the foot slam, the pinwheel, the dive and the three fever moves. A skill launches
 * the hero with inSkillActivating set, hovers, and falls until a landing calls
 * checkResolveSkill(), which moves it on to inSkillUsing. The fever moves enter these phases
 * partway after gliding to their item. The long moves are coroutines held in move_, so starting
 * another or calling endMoves() cuts them off at their current wait, and endMoves() then has to
 * restore the state they had changed.
 */
#include "level/hero/Player.hpp"

#include "level/BkgPoint.hpp"
#include "level/LevelMap.hpp"
#include "level/hero/SlamBlast.hpp"

namespace kipzo {

namespace {

constexpr float skillRiseSpeed = 1.1f * Player::vyMax;

constexpr float rollSpeed = 3 * Player::vxMax;
// Each frame takes 0.4 % of the starting speed, so a roll that nothing ends is at rest after 250
// frames and then runs backwards.
constexpr float rollSlowingPerFrame = 0.004f * rollSpeed;
constexpr float rollingRange = 960;
constexpr float feverRollingRange = 1400;
constexpr float rollBounceSpeed = 1.3f * Player::vyMax;
/// Longer than it takes to come to rest at a wall and roll all the way back.
constexpr int longestRollFrames = 10 * framesPerSecond;
/// Behind a hero that rolls to the right.
constexpr Vec2 dustOffset{-55 * mapScale, 75 * mapScale};

constexpr float pinwheelLift = 50;

constexpr std::string_view feverMusic = "bgm11";
constexpr float feverHopLength = 400 * mapScale;
constexpr float feverHopHeight = 250 * mapScale;
// Changes in y, where negative is up. After the first rise of 300 the other four cancel out, so
// the flight ends 300 above the item and five hop lengths to its right.
constexpr float feverHops[] = {-300, feverHopHeight, -feverHopHeight, feverHopHeight, -feverHopHeight};
constexpr Vec2 feverLeap{1600 * mapScale, -1200 * mapScale};

} // namespace

bool Player::activeSkill(std::string_view skillName) {
    if (isDisabled || isDisableControl)
        return false;
    game.progress.analytics.sendEvent("Active Skill", map.mapKey(), skillName);
    if (skillName == "roll")
        activeFrogSkill();
    else if (skillName == "foot")
        activePumpkinSkill();
    return true;
}

// The common launch of both skills. The rise goes on until checkActivateSkill() stops the
// acceleration and starts the hover.
void Player::startSkill(Skill skill) {
    timerJump_.cancel();
    isJumping = false;
    // A plant that spits the hero out leaves these two to the take-off, which will not come now.
    show();
    setBodyActive(true);
    // Must precede the new ay, because putting the pinwheel away restores gravity. The display
    // state is kept, as a new one is set below.
    deactivePinwheel(true);
    vx = 0;
    vy = -skillRiseSpeed;
    ay = ayUp;
    playSound("c6");
    setDisplayState("jumpSkill");
    setDisableControl(true);
    inSkillActivating = skill;
    powerUp();
}

void Player::checkActivateSkill() {
    // Without acceleration the hero hangs in the air while the hover task waits; that task sets ay
    // again at its end and so begins the fall.
    ay = 0;
    move_ = inSkillActivating == Skill::Roll ? hoverBeforeRoll() : hoverBeforeSlam();
}

void Player::checkResolveSkill() {
    // Cuts the hover off before the next phase starts, or its remaining steps would set the hero
    // falling in the middle of the roll or the slam.
    move_.cancel();
    move_ = inSkillActivating == Skill::Roll ? roll(rollingRange) : slam();
}

Task Player::hoverBeforeRoll() {
    playSound("b17");
    setDisplayState("frogSkill1");
    co_await waitInWorld(600ms);
    playSound("c7");
    setDisplayState("frogSkill2", true);
    ay = ayDown;
}

Task Player::roll(float range) {
    // One flag is cleared as the other is set, with no wait between them, so contacts never find
    // the hero outside its skill.
    inSkillActivating = Skill::None;
    inSkillUsing = Skill::Roll;
    halt();
    killWithRolling_ = 0;
    setDisplayState("frogSkill4", true);
    co_await waitInWorld(300ms);

    followWithDust();
    setDisplayState("frogSkill5", true);
    co_await waitInWorld(300ms);

    playSound("c8");
    co_await rollAlong(range);

    stopDust();
    setDisplayState("frogSkill6", true);
    vx = 0;
    // The roll ends in a spring upwards with inSkillUsing still at Roll. The skill is over, and
    // the control back, only with endRoll().
    vy = -rollBounceSpeed;
    ay = ayUp;
}

// A wall ahead does not end the roll. The slowing goes on until the speed changes sign, and the
// hero rolls back until it has covered the range or meets a wall behind it.
Task Player::rollAlong(float range) {
    // Kept for the whole roll, so that the slowing still pulls the same way once the hero moves
    // backwards. For a roll to the left it is -1: vx starts at -rollSpeed and grows.
    const float direction = facing();
    const float startPosX = x;
    vx = rollSpeed * direction;
    co_await waitInWorld(20ms);
    for (int frame = 0; frame < longestRollFrames; ++frame) {
        vx -= rollSlowingPerFrame * direction;
        const bool isWalledIn = vx * direction < 0 && surroundings_.isBlocked();
        // The distance counts to either side of the start, so rolling back past it can also use up
        // the range.
        if (isWalledIn || std::abs(x - startPosX) >= range)
            co_return;
        co_await waitInWorld(0ms);
    }
}

void Player::followWithDust() {
    const auto place = [this] { return position() + Vec2{dustOffset.x * facing(), dustOffset.y}; };
    const Ref<Group> dust = game.effects.particles.createEffect(
        EffectKind::ROLLING_SKILL_NAME, place(), {.rotation = -45 * facing(), .scale = mapScale});
    // The effect can be gone before the roll is, so the reference is tested in each frame.
    updateRollingEffect_ = everyFrame([dust, place](const FrameEvent&) {
        if (dust)
            dust->setPosition(place());
    });
}

void Player::stopDust() {
    // Effects are stopped by name, and endMoves() comes here whether or not there was a roll. The
    // connection tells whether this hero has dust of its own to stop.
    if (updateRollingEffect_.isConnected())
        game.effects.particles.stopEffect(EffectKind::ROLLING_SKILL_NAME);
    updateRollingEffect_.disconnect();
}

void Player::endRoll() {
    inSkillUsing = Skill::None;
    playSound("b18");
    setDisplayState("frogSkill3");
    powerDown();
    setDisableControl(false);
}

Task Player::hoverBeforeSlam() {
    playSound("c9");
    setDisplayState("footSkill1");
    co_await waitInWorld(500ms);
    playSound("c10");
    ay = 3 * ayDown;
    currentVyMax = 3 * vyMax;
}

Task Player::slam() {
    inSkillActivating = Skill::None;
    inSkillUsing = Skill::Foot;
    halt();
    setDisplayState("footSkill2");
    playSound("c11");
    co_await waitInWorld(100ms);

    count(Achievement::EARTHSHAKER);
    createExplosion();
    game.toolkit.effect.shake(map, 20, 25ms, 4, 8);
    co_await waitInWorld(400ms);

    inSkillUsing = Skill::None;
    vy = 1;
    jump({.resetVy = true});
    // The blast lives for 800 ms. This power-up starts 400 ms after it and lasts 500 ms, so it
    // ends at about 900 ms, when the blast is gone.
    powerUp(500ms);
}

void Player::createExplosion() {
    map.spawn<SlamBlast>(position());
}

// The condition for the pinwheel and the dive. A skill that is still activating needs no test of
// its own, because the control is off by then.
bool Player::canStartMove() const {
    return !isJumping && !isDisabled && !inPinwheelUsing && !inHurt && !isDisableControl && !isDropDown &&
           inSkillUsing == Skill::None;
}

bool Player::activePinwheel() {
    if (!canStartMove())
        return false;
    setDisplayState("pinwheel", true);
    playSound("c13");
    // If the pinwheel is put away and taken out again within 500 ms, the old timer finds the flag
    // set once more and would go on beside the new one.
    pinwheelWhirr_.cancel();
    pinwheelWhirr_ = every(500ms, [this] {
        if (inPinwheelUsing)
            playSound("c13");
        else
            pinwheelWhirr_.cancel();
    });
    inPinwheelUsing = true;
    vy = -pinwheelLift;
    ay = 0;
    currentVyMax = 0.1f * vyMax;
    return true;
}

// With keepState the caller shows a state of its own. A disabled hero keeps what it shows as well,
// since whoever holds it has chosen that.
void Player::deactivePinwheel(bool keepState) {
    // The fever's pinwheel is not the button's to put away.
    if (inSkillUsing == Skill::FeverPinwheel || !std::exchange(inPinwheelUsing, false))
        return;
    restoreGravity();
    if (!keepState && !isDisabled)
        showFalling();
}

void Player::dropDown(bool release) {
    if (release) {
        isDropDown = false;
        timerReleaseDropdown.cancel();
        return;
    }
    if (!canStartMove())
        return;
    const bool wasRising = vy < 0;
    // A rising hero starts its dive at once: a vy of -300 becomes 1, while one that already falls
    // keeps its speed.
    vy = wasRising ? 1 : vy;
    playSound("c14");
    setDisplayState("drop");
    isDropDown = true;
    ay = 4 * ayDown;
    currentVyMax = 1.1f * vyMax;
    // Feet that entered a ledge from below report no new contact when the hero turns round inside
    // it, so the landing has to be looked for here.
    if (wasRising)
        landIfSunk();
}

void Player::activeFeverPinwheel(Vec2 item) {
    startFever(item);
    move_ = feverPinwheel(item);
}

void Player::activeFeverRolling(Vec2 item) {
    startFever(item);
    move_ = feverRoll(item);
}

void Player::activeFeverSlam(Vec2 item) {
    startFever(item);
    move_ = feverSlam(item);
}

void Player::startFever(Vec2 item) {
    // Cancels move_, which is why the three callers assign their own task only after startFever().
    endMoves();
    const Screen& screen = game.screen;
    game.effects.particles.createEffect(EffectKind::FEVER_EXPLODE_NAME, item);
    game.effects.particles.createEffect(EffectKind::FEVER_LIGHT_NAME,
                                        {screen.visible().right, 0.1f * screen.contentHeight},
                                        {.rotation = -90, .isGlobal = true});
    map.bkgPoint->setDark();
    isFeverLit_ = true;
    // Asked for while it plays, the fever music would be what returns afterwards, for good.
    if (game.sounds.getCurrentBackgroundMusicName() != feverMusic)
        game.sounds.playBackgroundMusicWithTimerPlayback(feverMusic, 7s);

    isJumping = true;
    isDisabledMove = true;
    setDisableControl(true);
    face(1);
    // The glide moves the hero, but code that asks for the sign of its speed still needs the
    // direction. With the hero at 700 and the item at 500, vx becomes -creep.
    vx = std::copysign(creep, item.x - x);
    vy = std::copysign(creep, item.y - y);
    powerUp();
}

void Player::endFeverLights() {
    // Reached from the timer, from the end of a move and from endMoves(). A timer left running
    // would put out the lights of the next fever, and the exchange makes a second call do nothing.
    feverLightsEnd_.cancel();
    if (!std::exchange(isFeverLit_, false))
        return;
    game.effects.particles.stopEffect(EffectKind::FEVER_LIGHT_NAME);
    map.bkgPoint->setNormal();
}

Task Player::feverPinwheel(Vec2 item) {
    setDisplayState("jumpPinwheel");
    inPinwheelUsing = true;
    // Makes deactivePinwheel() do nothing, so the flight keeps its pinwheel until this is cleared.
    inSkillUsing = Skill::FeverPinwheel;
    // The glides take 1000 ms and five times 500 ms, 3.5 s together, so the power-up lasts about
    // 1.5 s beyond them.
    powerUp(5s);
    co_await glideTo(item, 1000ms);

    setDisplayState("pinwheel", true);
    playSound("c16");
    vx = creep;
    for (const float drop : feverHops) {
        vy = std::copysign(creep, drop);
        const Vec2 place{x + feverHopLength, y + drop};
        co_await glideTo(place, 500ms);
    }

    endFeverLights();
    restoreGravity();
    vy = 0;
    inSkillUsing = Skill::None;
    inPinwheelUsing = isJumping = isDisabledMove = false;
    showFalling();
}

Task Player::feverRoll(Vec2 item) {
    setDisplayState("portal");
    co_await glideTo(item, 750ms);
    co_await hoverBeforeRoll();
    isDisabledMove = isJumping = false;
    feverLightsEnd_ = after(1500ms, [this] { endFeverLights(); });
    // Goes straight from the hover into the roll. inSkillActivating stays at None, so no landing
    // is needed to set it off.
    co_await roll(feverRollingRange);
}

Task Player::feverSlam(Vec2 item) {
    setDisplayState("superJump");
    playSound("c15");
    co_await wait(1ms);
    co_await glideTo(item, 1000ms);

    vx = creep;
    vy = -creep;
    co_await glideTo(item + feverLeap, 1000ms);

    // Still rising, so the next step passes an apex and the slam goes on from its hover.
    inSkillActivating = Skill::Foot;
    isJumping = isDisabledMove = false;
    ay = ayDown;
    // The task ends here. What follows is driven by inSkillActivating, as in a slam that the
    // player starts.
    feverLightsEnd_ = after(750ms, [this] { endFeverLights(); });
}

// Can be called whether or not a move is running. It sets neither isDisabled nor the control
// itself, and a cancelled hit leaves the body off, so the caller has to decide on these.
void Player::endMoves() {
    for (Task* task : {&timerJump_, &move_, &hurt_})
        task->cancel();
    reflectEnd_.cancel();
    pinwheelWhirr_.cancel();
    spearRecovery_.cancel();
    stopDust();
    endFeverLights();
    dropDown(true);
    powerDown();
    restoreGravity();
    inSkillActivating = inSkillUsing = Skill::None;
    isJumping = isDisabledMove = inPinwheelUsing = inHurt = false;
}

} // namespace kipzo
