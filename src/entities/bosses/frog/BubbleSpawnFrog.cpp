/*
 * Carries one minion into the arena through two tasks that the constructor starts side by side.
 * The first grows the bubble and puts the minion in it after half a second; the second bursts it
 * and frees the minion 4.5 s after the start. In between, each update drifts the bubble and drags
 * the minion along.
 */
#include "entities/bosses/frog/BubbleSpawnFrog.hpp"

#include "entities/bosses/frog/FrogMinionEnemy.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

constexpr float narrowScreen = 900;
constexpr float wallClearance = 75;

float drawDrift(const Game& game) {
    Random& random = game.engine.random;
    const bool isNarrow = game.screen.actualWidth < narrowScreen;
    return static_cast<float>(isNarrow ? random.integer(10, 25) : random.integer(20, 75)) * mapScale;
}

} // namespace

BubbleSpawnFrog::BubbleSpawnFrog(LevelMap& levelMap, Vec2 start, FrogMinionEnemy& frog)
    : Entity(levelMap, EntityKind::EnemyFire), frog_(frog), vx_(drawDrift(game)) {
    addDisplayState("normal", map.makeSpine("bubble_spawn_frog_spine")).play();
    addDisplayState("explode", map.makeSpine("bubble_spawn_frog_explode_spine"));
    setDisplayState("normal");
    setPosition(start);
    setScale(mapScale);
    alpha = 0.7f;
    swell();
    explode();
}

Task BubbleSpawnFrog::swell() {
    // Holds the drift back until the minion has been placed, because update moves both.
    isDisabled = true;
    co_await game.toolkit.effect.zoomInAppear(*this, 500ms);
    isDisabled = false;
    toFront();
    frog_->initParam(position());
}

Task BubbleSpawnFrog::explode() {
    co_await wait(3500ms);
    setDisplayState("explode");
    state<SpineObject>("explode").play(true);
    playSound("b23");
    co_await wait(1s);
    frog_->release();
    needRemove = true;
}

void BubbleSpawnFrog::update(float dt, Millis) {
    if (isDisabled)
        return;
    // A minion let out behind the wall could never be stomped.
    x = std::min(x + vx_ * dt, game.screen.actualWidth / 2 - wallClearance);
    frog_->setPosition(position());
}

} // namespace kipzo
