/*
 * Runs the time between the hero's death and the respawn. `start` sends the angel up and opens the
 * ways to skip; the end of the flight and a skip both lead to `finish`, which asks the host to
 * prepare and then calls `respawn`. The angel is not a child of this group, so it has to be
 * removed separately.
 */
#include "level/hero/DeathFlight.hpp"

#include "effects/SpineObject.hpp"
#include "engine/Shapes.hpp"
#include "level/BkgPoint.hpp"
#include "level/LevelHost.hpp"
#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"
#include "popups/BlinkingPrompt.hpp"

namespace kipzo {

namespace {

/// In units a second.
constexpr float riseSpeed = 150 * mapScale;
constexpr float swaySpeed = 45;
constexpr float swayReach = 30;

/// Out to one side, across to the other and back, at an even pace.
float swayAfter(float seconds) {
    // A triangle wave: 0 at the start, 30 after 2/3 s, -30 after 2 s, and back at 0 after 8/3 s.
    return swayReach - std::abs(std::fmod(seconds * swaySpeed + swayReach, 4 * swayReach) - 2 * swayReach);
}

} // namespace

DeathFlight::DeathFlight(const Player& hero) : Group(hero.engine()), map_(hero.map) {
    SpineObject& angel = hero.parent()->insert(map_.makeSpine("kipzo_die_spine"));
    angel.setScale(mapScale);
    angel.setPosition(hero.position());
    angel.play();
    angel_ = angel;
    add<BlinkingPrompt>("Tap to skip...", 30.f, BlinkingPrompt::Start::Shown);
}

void DeathFlight::start() {
    map_.game.sounds.playSound("u34");
    floatAway();
    map_.game.toolkit.setDisableTouch(true, "Hero's death");
    toFront();

    Rectangle& glass = add<Rectangle>(engine().screen.actualSize());
    glass.setPosition(engine().screen.center());
    glass.isVisible = false;
    glass.isHitTestable = true;
    glass.tap.connect(*this, [this] {
        if (canSkip_)
            skip();
        return canSkip_;
    });
    after(750ms, [this] { canSkip_ = true; });

    Input& input = engine().input;
    input.actionPressed.connect(*this, [this](Action action) {
        if (action != Action::Confirm || !canSkip_)
            return false;
        // The press is only noted and the release skips, so letting go of a key that was already
        // held does nothing.
        isSkipPressed_ = true;
        return true;
    });
    input.actionReleased.connect(*this, [this](Action action) {
        if (action == Action::Confirm && std::exchange(isSkipPressed_, false))
            skip();
    });
}

void DeathFlight::skip() {
    // Once the flight has finished, a late tap earns nothing.
    if (!isFinished_)
        map_.game.progress.achievements.checkAchievement(Achievement::HASTY_BUNNY);
    finish();
}

void DeathFlight::floatAway() {
    const float height = engine().screen.contentHeight;
    const Vec2 from = angel_->position();
    // The higher of two goals, less 100: a screen's height above the world's bottom line, or 0.4
    // of one above the hero. The way up is thus never shorter than 100, and `seconds` stays above
    // 0.
    const float top = std::min(map_.bkgPoint->y - height, from.y - 0.4f * height) - 100;
    const float seconds = (from.y - top) / riseSpeed;
    angel_->transitionTo({.y = top, .time = fromSeconds(seconds)})
        .onStep(
            [angel = angel_, from, seconds](float share) { angel->x = from.x + swayAfter(share * seconds); })
        .then(*this, [this] { finish(); });
}

void DeathFlight::finish() {
    if (std::exchange(isFinished_, true))
        return;
    // The answer may come after the overlay is gone, hence the `Ref` that is tested first.
    map_.host.prepareRespawn([self = Ref<DeathFlight>(*this)] {
        if (self)
            self->respawn();
    });
}

void DeathFlight::respawn() {
    angel_->remove();
    remove();
    map_.game.toolkit.setDisableTouch(false);
    map_.pauseGame();
    map_.spawnPlayer(true, true);
}

} // namespace kipzo
