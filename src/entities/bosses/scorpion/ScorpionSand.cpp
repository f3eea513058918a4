/*
 * Steers one flame through three stages, with isDisabled as the switch between them. The
 * constructor starts circle, which places the sand by tweens while update stands idle; startFire
 * then aims once and clears the flag, and update carries it along wayIn. A touch sets the flag
 * again and trap takes over. The sand's end is removeSand, which stops the flame by its name and
 * marks the sand for removal.
 */
#include "entities/bosses/scorpion/ScorpionSand.hpp"

#include "entities/enemies/EnemyShot.hpp"
#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

constexpr float ringRadius = 125 * mapScale;
constexpr float ringTop = 270;
constexpr float secondsPerTurn = 2;
constexpr float speed = 500 * mapScale;
constexpr float firstWobble = 250 * mapScale;
constexpr float wobbleGrowth = 150 * mapScale;
constexpr float wobbleRate = 2 * pi / 0.6f;
constexpr int trapTicks = 5;

/// The integral of its sideways speed, a cosine whose amplitude grows evenly.
float swingAt(float time) {
    // At time 0 this is not zero, so it takes the difference of two values to give a distance.
    const float phase = wobbleRate * time;
    return ((firstWobble + wobbleGrowth * time) * std::sin(phase) +
            wobbleGrowth * std::cos(phase) / wobbleRate) /
           wobbleRate;
}

} // namespace

ScorpionSand::ScorpionSand(LevelMap& levelMap, Vec2 ringCenter, int index, int count)
    : Entity(levelMap, EntityKind::ItemBossFighting), indexName_(freeIndexName(levelMap)) {
    setPosition(ringCenter);
    isDisabled = true;
    addCircleBody(*this, 30 * mapScale, PhysicFilterData::Item);
    // The first sand counts as a full turn round, and so leaves last.
    circle(ringCenter, 360.f * static_cast<float>(index > 0 ? index : count) / static_cast<float>(count));
}

// Takes the lowest number that is free, so a name comes back into use once its sand has left the
// map.
std::string ScorpionSand::freeIndexName(const LevelMap& levelMap) {
    for (int index = 0;; ++index) {
        std::string candidate = index > 0 ? std::to_string(index) : "";
        const auto hasIt = [&](const Ref<Entity>& other) {
            const auto* sand = dynamic_cast<const ScorpionSand*>(other.get());
            return sand && sand->indexName_ == candidate;
        };
        if (std::ranges::none_of(levelMap.entities(), hasIt))
            return candidate;
    }
}

Task ScorpionSand::circle(Vec2 center, float ringAngle) {
    co_await wait(1s);
    image_ = game.effects.particles.createEffect(EffectKind::SCORPION_FIRE_NAME, center,
                                                 {.loop = true, .suffix = indexName_});
    const float start = ringTop + ringAngle;
    const Transition spreading = tween(
        {.time = 1s}, [=, this](float share) { moveTo(center + velocityAt(start, ringRadius * share)); });
    co_await spreading;

    // The turn ends at the top for any ring angle, since start - sweep is -90. Of four sands, the
    // one at 90 degrees sweeps 450 in 2.5 s and the one at 180 takes 3 s, so they launch one after
    // another.
    const float sweep = 360 + ringAngle;
    const Transition turning =
        tween({.time = fromSeconds(sweep / 360 * secondsPerTurn)},
              [=, this](float share) { moveTo(center + velocityAt(start - sweep * share, ringRadius)); });
    co_await turning;
    startFire();
}

void ScorpionSand::startFire() {
    playSound("b29");
    if (!map.player)
        return removeSand();
    isDisabled = false;
    dam = 20;
    heading_ = (map.player->position() - position()).normalized();
    burnOut_ = after(5s, [this] { removeSand(); });
}

Vec2 ScorpionSand::wayIn(float seconds) const {
    const float aside = swingAt(flightTime_ + seconds) - swingAt(flightTime_);
    return heading_ * (speed * seconds) + Vec2{-heading_.y, heading_.x} * aside;
}

void ScorpionSand::update(float dt, Millis) {
    if (isDisabled)
        return;
    // The step must be taken before flightTime_ moves on, because wayIn measures from it; the
    // sideways steps then add up to the same swing at any frame rate.
    moveTo(position() + wayIn(dt));
    flightTime_ += dt;
}

void ScorpionSand::moveTo(Vec2 place) {
    setPosition(place);
    if (image_)
        image_->setPosition(place);
}

void ScorpionSand::collision(const Contact& contact) {
    if (Player* hero = heroMet(contact); hero && !isDisabled && !hero->isDisabled)
        trap(hero);
}

Task ScorpionSand::trap(Ref<Player> hero) {
    playSound("b30");
    // Stops the flight and further catches; the timer is cancelled so that it can't remove the
    // sand during the hold.
    isDisabled = true;
    burnOut_.cancel();
    co_await wait(1ms);
    // Something else may have got at the hero in the same frame.
    if (!hero || hero->isDisabled)
        co_return removeSand();

    moveTo({hero->x, hero->y + 60 * mapScale});
    const bool wasTakingOff = hero->isJumping || (hero->isDropDown && hero->timerReleaseDropdown.isPending());
    hero->capture(true);
    // Ticks 1, 3 and 5 burn, at 0.5, 1.5 and 2.5 s, for 20 each. The hero is tested after each
    // wait, as it may be gone by then.
    for (int tick = 1; tick <= trapTicks; ++tick) {
        co_await wait(500ms);
        if (!hero || (tick % 2 == 1 && hero->getDam(dam)))
            co_return removeSand();
    }
    removeSand();
    hero->capture(false);
    if (wasTakingOff)
        hero->jump({.resetVy = true});
}

void ScorpionSand::removeSand() {
    game.effects.particles.stopEffect(EffectKind::SCORPION_FIRE_NAME, indexName_);
    needRemove = true;
}

} // namespace kipzo
