#include "playtest/pilot/Flight.hpp"

#include "level/LifeBar.hpp"
#include "level/hero/Player.hpp"

namespace kipzo::pilot {

namespace {

constexpr float dt = toSeconds(frameTime);
constexpr int windUpFrames = 9;
constexpr int longestFlight = 360;
constexpr float glideRise = 50;
constexpr Rect torsoBox{-38.5f, -49, 38.5f, 28};
constexpr Rect feetBox{-38.5f, 42, 38.5f, 77};
/// Things that move are never quite where they were expected.
constexpr float hazardMargin = 10;

class Flight {
public:
    Flight(Flyer flyer, Plan plan, const World& world, const Goal* goal)
        : flyer_(flyer), plan_(std::move(plan)), world_(world), goal_(goal) {
        for (const Surface& surface : world.surfaces)
            if (plan_.follows && surface.entity == plan_.follows)
                followed_ = &surface;
    }

    Outcome run(const LandingTest& endsHere) {
        while (outcome_.frames < longestFlight && flyer_.position.y < world_.bottom) {
            step();
            meetGoal();
            if (outcome_.touchesGoal && goal_->takesHero)
                return outcome_;
            meetHazards();
            if (outcome_.damage >= LifeBar::maxLife)
                break;
            if (land(endsHere)) {
                riseAgain();
                return outcome_;
            }
        }
        outcome_.surface = nullptr;
        return outcome_;
    }

    Flyer follow(const std::deque<float>& speeds) {
        for (const float speed : speeds) {
            before_ = flyer_.position;
            if (flyer_.canSteer)
                flyer_.vx = speed;
            ++frames_;
            fall();
            flyer_.position = flyer_.position + Vec2{isBlocked() ? 0 : flyer_.vx, flyer_.vy} * dt;
            if (land({})) {
                const Flyer landed = flyer_;
                flyer_ = Flyer::takingOff(outcome_.foot, *outcome_.surface);
                flyer_.glideLeft = landed.glideLeft;
                flyer_.buttonFrames = landed.buttonFrames;
            }
        }
        return flyer_;
    }

private:
    float now() const { return static_cast<float>(frames_) * dt; }
    bool isFalling() const { return flyer_.vy > 0 && flyer_.windUp == 0; }

    bool feetEnter(const Mover& thing, const Rect& box) const {
        return feetBox.moved(flyer_.position).intersects(box) &&
               !feetBox.moved(before_).intersects(thing.boxIn(now() - dt));
    }

    void step() {
        before_ = flyer_.position;
        if (flyer_.canSteer)
            flyer_.vx =
                plan_.speedAt(flyer_.position.x, frames_, followed_ ? followed_->boxIn(now()).center().x : 0);
        outcome_.frames = ++frames_;
        glide();
        fall();
        flyer_.position = flyer_.position + Vec2{isBlocked() ? 0 : flyer_.vx, flyer_.vy} * dt;
    }

    void glide() {
        if (flyer_.isGliding && (--plan_.glideFrames < 0 || --flyer_.glideLeft < 0)) {
            flyer_.isGliding = false;
            plan_.glideFrames = 0;
            flyer_.ay = Player::ayDown;
            flyer_.vyMax = Player::vyMax;
        } else if (!flyer_.isGliding && plan_.wantsGlide(flyer_) && ++flyer_.buttonFrames > windUpFrames) {
            flyer_.isGliding = true;
            flyer_.vy = -glideRise;
            flyer_.ay = 0;
        }
    }

    void fall() {
        if (flyer_.windUp > 0) {
            if (--flyer_.windUp > 0)
                return;
            flyer_.vy = -flyer_.vyMax;
            flyer_.ay = Player::ayUp;
        }
        const bool wasRising = flyer_.vy < 0;
        flyer_.vy = std::min(flyer_.vy + flyer_.ay * dt, flyer_.vyMax);
        if (wasRising && flyer_.vy >= 0)
            flyer_.ay = Player::ayDown;
    }

    bool isBlocked() const {
        const Rect torso = torsoBox.moved(flyer_.position);
        return std::ranges::any_of(world_.walls, [&](const Mover& wall) {
            return wall.box.intersects(torso) && (wall.box.center().x - flyer_.position.x) * flyer_.vx >= 0;
        });
    }

    void meetGoal() {
        if (!goal_ || outcome_.touchesGoal)
            return;
        const Rect box = goal_->boxIn(now());
        const bool withTorso = torsoBox.moved(flyer_.position).intersects(box);
        outcome_.touchesGoal = goal_->touch == Goal::Touch::Any
                                   ? withTorso || feetBox.moved(flyer_.position).intersects(box)
                                   : feetEnter(*goal_, box) &&
                                         (goal_->touch == Goal::Touch::Feet || (isFalling() && !withTorso));
        if (outcome_.touchesGoal)
            plan_.viaFrames = 0;
    }

    void meetHazards() {
        const Rect torso = torsoBox.moved(flyer_.position);
        for (const Hazard& hazard : world_.hazards) {
            const Rect box = hazard.boxIn(now());
            const bool isWater = hazard.damage >= LifeBar::maxLife;
            if (!(isWater ? torso : torso.united(feetBox.moved(flyer_.position)))
                     .intersects(box.grown(hazardMargin)) ||
                std::ranges::count(met_, &hazard) > 0)
                continue;
            const bool isFromAbove = isFalling() && torso.bottom + hazardMargin < box.top;
            if (hazard.canBeStomped && isFromAbove && !feetEnter(hazard, box))
                continue;
            met_.push_back(&hazard);
            if (hazard.canBeStomped && isFromAbove)
                bounce();
            else
                outcome_.damage += hazard.damage;
        }
    }

    void bounce() {
        flyer_.windUp = windUpFrames;
        flyer_.vy = flyer_.ay = 0;
        flyer_.vyMax = Player::vyMax;
        flyer_.canSteer = true;
    }

    bool land(const LandingTest& endsHere) {
        if (!isFalling())
            return false;
        const Rect feet = feetBox.moved(flyer_.position);
        for (const Surface& surface : world_.surfaces) {
            const Rect box = surface.boxIn(now());
            if (surface.solidIn > now() || !feetEnter(surface, box))
                continue;
            outcome_.surface = &surface;
            outcome_.foot = {flyer_.position.x, box.top};
            outcome_.grip = std::min(feet.right - box.left, box.right - feet.left);
            if (!endsHere || endsHere(outcome_))
                return true;
        }
        return false;
    }

    /// A landing is no good if something reaches the hero before it is up again.
    void riseAgain() {
        constexpr int framesToGetClear = 22;
        bounce();
        for (int i = 0; i < framesToGetClear && !world_.hazards.empty(); ++i) {
            ++frames_;
            fall();
            flyer_.position.y += flyer_.vy * dt;
            meetHazards();
        }
    }

    Flyer flyer_;
    Plan plan_;
    const World& world_;
    const Goal* goal_;
    const Surface* followed_ = nullptr;
    Vec2 before_;
    int frames_ = 0;
    std::vector<const Hazard*> met_;
    Outcome outcome_;
};

} // namespace

Flyer Flyer::takingOff(Vec2 foot, const Surface& surface) {
    // The feet are already some way into a surface when the landing is noticed.
    const Vec2 position{foot.x, foot.y - feetBox.bottom + 11};
    if (surface.kind == Surface::Kind::Mushroom) {
        const Surface::Throw& throwing = surface.throwing;
        return {.position = {surface.throwX, position.y},
                .vx = surface.facing * throwing.side,
                .vy = -throwing.speed,
                .ay = throwing.pull,
                .vyMax = throwing.speed,
                .canSteer = false};
    }
    const float strength = surface.kind == Surface::Kind::Quicksand ? 0.64f : 1;
    return {.position = position, .vyMax = strength * Player::vyMax, .windUp = windUpFrames};
}

Surface::Throw likelyThrow() {
    return {.speed = 1.5f * Player::vyMax, .pull = Player::ayUp, .side = Player::vxMax};
}

float Plan::speedAt(float x, int frame, float followedX) const {
    const float aim = frame < viaFrames ? via : followedX + target;
    return std::clamp((aim - x) / dt, -Player::vxMax, Player::vxMax);
}

bool Plan::wantsGlide(const Flyer& flyer) const {
    const bool isNearTheTop = flyer.vy > -windUpFrames * dt * Player::ayUp;
    return glideFrames > 0 && flyer.glideLeft > 0 && flyer.canSteer && flyer.windUp == 0 && isNearTheTop;
}

Outcome fly(Flyer flyer, Plan plan, const World& world, const Goal* goal, const LandingTest& endsHere) {
    return Flight(flyer, std::move(plan), world, goal).run(endsHere);
}

Flyer playForward(Flyer flyer, const std::deque<float>& speeds, const World& world) {
    return Flight(flyer, {}, world, nullptr).follow(speeds);
}

} // namespace kipzo::pilot
