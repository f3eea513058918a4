/*
 * Feeds the game random input frame by frame and stops with an error once a state lasts too long
 * or a coordinate is not finite. play() keeps one order: input, step, check. Limits and seed both
 * read the engine's clock, so they follow game time.
 */
#include "playtest/Monkey.hpp"

#include "level/hero/Player.hpp"
#include "playtest/FindShown.hpp"
#include "popups/dialog/Dialog.hpp"
#include "toolkit/TouchWidget.hpp"

namespace kipzo {

namespace {

bool isFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool isPlaced(const DisplayObject& object) {
    return isFinite(object.position()) && isFinite({object.xScale, object.yScale}) &&
           isFinite({object.rotation, object.alpha});
}

} // namespace

void Watchdog::check() {
    Engine& engine = playtest_.engine;
    // What went on while nobody watched cannot be held against the game.
    if (engine.now() - std::exchange(lastCheck_, engine.now()) > 2 * frameTime)
        since_.clear();

    const LevelMap* map = playtest_.map();
    const Player* hero = playtest_.hero();
    const bool isRunning = map && map->isRunning();
    const bool hasPopup = !playtest_.game.toolkit.showPopup.empty();
    limit("touch blocked", playtest_.game.toolkit.isTouchBlocked(), 40s);
    // While a popup is open, a closed iris counts only if its mask is due to be removed.
    limit("the iris closed", engine.stage.mask() && (!hasPopup || playtest_.game.iris.needRemoveMask()), 15s);
    limit("the level paused with nothing to press",
          map && !isRunning && !hasPopup && findShown<Dialog>(engine.stage).empty(), 15s);
    limit("no hero", isRunning && !hero, 30s);
    // The exchange stands last in the chain, so heroY_ is updated only while a hero plays without
    // a popup. Any change of height between two such checks resets the count.
    limit("the hero held or hanging",
          isRunning && hero && !hasPopup && std::exchange(heroY_, hero->y) == hero->y, 15s);
    limit("the hero powered up", isRunning && hero && hero->onSuperPower, 30s);

    if (playtest_.system.frames % 30 == 0)
        for (const DisplayObject* object : findShown<DisplayObject>(engine.stage))
            if (!isPlaced(*object))
                throw Error(fmt::format("The place of a {} is not a number", typeid(*object).name()));
}

// since_ keeps the moment a state began: try_emplace leaves an older entry alone, and one check
// without the state erases it. With touch blocked from 10 s on, the first check after 50 s throws.
// The keys are views, so their text must outlive the map; the callers pass literals.
void Watchdog::limit(std::string_view state, bool holds, Millis longest) {
    const Millis now = playtest_.engine.now();
    if (!holds)
        since_.erase(state);
    else if (now - since_.try_emplace(state, now).first->second > longest)
        throw Error(fmt::format("The game is stuck with {}: {}", state, playtest_.state()));
}

Monkey::Monkey(Playtest& playtest) : playtest_(playtest), watchdog_(playtest) {
    // Two monkeys made at the same reading of the clock draw the same numbers.
    random_.seed(static_cast<std::uint64_t>(playtest.engine.now().count()));
}

void Monkey::play(Millis time) {
    for (const Millis end = playtest_.engine.now() + time; playtest_.engine.now() < end;) {
        act();
        playtest_.step();
        watchdog_.check();
    }
    // Touches still down are cancelled in the engine as well as forgotten here, or the game would
    // keep fingers that nobody lifts.
    playtest_.engine.input.cancelTouches();
    fingers_ = {};
    playtest_.tilt = 0;
}

void Monkey::act() {
    const auto onceIn = [&](int frames) { return random_.integer(1, frames) == 1; };
    if (onceIn(25))
        playtest_.tilt = random_.real(-0.45f, 0.3f);
    for (TouchId id = 0; id < std::ssize(fingers_); ++id)
        if (onceIn(20))
            useFinger(id);
    if (onceIn(playtest_.game.toolkit.showPopup.empty() ? 400 : 40))
        playtest_.pressBack();
    if (onceIn(900)) {
        playtest_.suspend();
        // With the record empty, the next use of either finger is a fresh Began, not a Moved or
        // Ended.
        fingers_ = {};
        playtest_.resume();
    }
}

// A finger that is down is lifted four times out of five and moved otherwise. As act() picks it
// once in 20 frames, it stays down for about 25.
void Monkey::useFinger(TouchId id) {
    std::optional<Vec2>& finger = fingers_[id];
    if (!finger) {
        finger = somewhere();
        playtest_.touch(TouchPhase::Began, *finger, id);
    } else if (random_.integer(1, 5) == 1) {
        finger = somewhere();
        playtest_.touch(TouchPhase::Moved, *finger, id);
    } else {
        playtest_.touch(TouchPhase::Ended, *std::exchange(finger, std::nullopt), id);
    }
}

Vec2 Monkey::somewhere() {
    // Blind luck would seldom press two buttons at once, which is where things break.
    const auto widgets = findShown<TouchWidget>(playtest_.engine.stage);
    if (!widgets.empty() && random_.integer(1, 4) == 1)
        return random_.pick(widgets)->contentBounds().center();
    const Rect screen = playtest_.engine.screen.visible();
    return {random_.real(screen.left, screen.right), random_.real(screen.top, screen.bottom)};
}

} // namespace kipzo
