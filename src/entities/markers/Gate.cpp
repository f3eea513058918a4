/*
 * Runs a gate from shut through open to entered. `open` starts the effects and the arrow at once
 * but enables the body later, `collision` admits one hero and passes on to `onEntered`, and
 * derived classes use `swallow` from there.
 */
#include "entities/markers/Gate.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

Gate::Gate(LevelMap& levelMap, EntityKind kind, const LevelNode& node) : MultySprites(levelMap, kind, node) {
    // The body starts inactive, so touching a shut gate does nothing.
    if (!node.physics.empty())
        addPhysicBody(*this, node, PhysicFilterData::Item).setActive(false);
}

void Gate::open() {
    if (std::exchange(isActive_, true))
        return;
    showState("onAction", true);
    game.effects.particles.createEffect(EffectKind::PORTAL_ACTION_NAME, position() + Vec2{-6, 7} * mapScale,
                                        {.scale = 0.55f, .loop = true});
    after(1000ms, [this] {
        setBodyActive(true);
        showState("attack");
    });
}

void Gate::update(float, Millis) {
    if (isActive_ && !isDisabled)
        arrow_.update();
}

void Gate::collision(const Contact& contact) {
    Player* hero = heroMet(contact);
    if (!hero || isDisabled)
        return;
    // Set first, so that a second contact is ignored and `update` no longer drives the arrow that
    // is removed below.
    isDisabled = true;
    setBodyActive(false);
    arrow_.remove();
    game.effects.particles.stopEffect(EffectKind::PORTAL_ACTION_NAME);
    onEntered(*hero);
}

// Lasts 2850 ms in all: 2500 of flare and 350 of shrinking. `hero` is used only before the first
// wait, so it need not outlive the call.
Task Gate::swallow(Player& hero) {
    hero.jumpOnPortal(*this, 1500ms);
    playSound("s3");
    const Ref<DisplayObject> flare =
        game.effects.emitters.createEmitter(EmitterKind::PORTAL_OPEN, position());
    flare->transitionFrom({.scale = 0.1f, .time = 500ms});
    // Waited for here, not on the flare, which removes itself on a timer of its own.
    co_await wait(2500ms);
    // The flare may be gone by now, which leaves the `Ref` empty.
    if (flare)
        Effect::zoom(*flare, 0.1f, 350ms);
    co_await wait(350ms);
    game.effects.emitters.createEmitter(EmitterKind::PORTAL_CLOSE, position());
}

} // namespace kipzo
