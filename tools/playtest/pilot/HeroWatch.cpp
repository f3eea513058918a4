#include "playtest/pilot/HeroWatch.hpp"

#include "level/hero/Player.hpp"

namespace kipzo::pilot {

namespace {

constexpr auto fps = static_cast<float>(framesPerSecond);
/// A hero that goes this much faster or slower sideways than it is leant for, for so many frames, is not
/// being steered.
constexpr float offCourse = 0.3f * Player::vxMax;
constexpr int unsteeredLimit = 3;
/// How the hero looks while it is hurt, stunned, crouched, in a portal or carried along by a fever.
constexpr std::array<std::string_view, 6> helpless{"hurt",   "stun",         "onGround",
                                                   "portal", "jumpPinwheel", "superJump"};
/// Each bounce in quicksand is weaker than the one before, down to a fifth of a full one.
constexpr float quicksandHold = 0.8f;
constexpr float weakestBounce = 0.2f * Player::vyMax;
/// A change of speed this sharp is a landing or a blow, not a pull.
constexpr float strongestPull = 5 * Player::ayDown;

} // namespace

void HeroWatch::see(const Sighting& sighting, float leant) {
    if (sighting.isWindingUp && !isWaitingForTakeOff_) {
        // It has landed: a mushroom throws it, and anything else gives it back to the hand.
        isWaitingForTakeOff_ = true;
        isThrown_ = sighting.ground == Surface::Kind::Mushroom;
    }
    trail_.push_back(sighting.position);
    if (trail_.size() > 3)
        trail_.pop_front();
    last_ = sighting;
    // The look's name belongs to the hero, so only what it shows is kept.
    last_.pose = {};
    isHelpless_ = std::ranges::find(helpless, sighting.pose) != helpless.end();
    if (trail_.size() < 2)
        return;
    const Vec2 step = (trail_.back() - trail_[trail_.size() - 2]) * fps;
    if (isWaitingForTakeOff_ && !sighting.isWindingUp && step.y < 0) {
        // The first step up shows how strong the take-off was; the pull has had a frame to slow it.
        takeOffSpeed_ = -step.y + Player::ayUp / fps;
        isWaitingForTakeOff_ = hasGlided_ = false;
        if (isThrown_)
            firstThrownStep_ = step.y;
    } else if (firstThrownStep_) {
        // A mushroom slows the rise in a way of its own, which the second step up shows.
        const float pull = (step.y - *firstThrownStep_) * fps;
        if (pull > 0)
            takeOffSpeed_ = throwSpeed_ = -*firstThrownStep_ + pull / fps;
        firstThrownStep_.reset();
    }
    hasGlided_ = hasGlided_ || sighting.isGliding;
    const bool isAstray =
        std::abs(step.x - leant * Player::vxMax) > offCourse && std::abs(step.x) > 0.05f * Player::vxMax;
    unsteeredFrames_ = isAstray ? unsteeredFrames_ + 1 : 0;
}

bool HeroWatch::isAboutToRise() const {
    const std::size_t n = trail_.size();
    return !last_.isWindingUp && isWaitingForTakeOff_ && n >= 2 &&
           std::abs(trail_[n - 1].y - trail_[n - 2].y) * fps < 5;
}

Flyer HeroWatch::flyer() const {
    const std::size_t n = trail_.size();
    const Vec2 step = n >= 2 ? (trail_[n - 1] - trail_[n - 2]) * fps : Vec2{};
    const Vec2 before = n >= 3 ? (trail_[n - 2] - trail_[n - 3]) * fps : step;
    const float pull = (step.y - before.y) * fps;
    const bool isSteadyPull = n >= 3 && step.y != 0 && before.y != 0 && (step.y < 0) == (before.y < 0) &&
                              std::abs(pull) <= strongestPull;
    const bool isOnTheGround = last_.isWindingUp || isAboutToRise();
    // Where the pull is unclear, a rise slows as a rise does and a fall speeds up as a fall does. The fall is
    // as fast as the take-off was, unless a glide has put that right.
    return {.position = last_.position,
            .vx = step.x,
            .vy = isOnTheGround ? 0 : step.y,
            .ay = last_.isGliding ? 0
                  : isSteadyPull  ? pull
                  : step.y < 0    ? Player::ayUp
                                  : Player::ayDown,
            .vyMax = isOnTheGround ? nextTakeOff()
                     : hasGlided_  ? Player::vyMax
                                   : takeOffSpeed_.value_or(Player::vyMax),
            .canSteer = !isThrown_ && !isHelpless_ && unsteeredFrames_ < unsteeredLimit,
            .isGliding = last_.isGliding};
}

float HeroWatch::nextTakeOff() const {
    if (last_.ground == Surface::Kind::Mushroom)
        return throwSpeed_.value_or(likelyThrow().speed);
    if (last_.ground == Surface::Kind::Quicksand)
        return std::max(quicksandHold * (hasGlided_ ? Player::vyMax : takeOffSpeed_.value_or(Player::vyMax)),
                        weakestBounce);
    return Player::vyMax;
}

} // namespace kipzo::pilot
