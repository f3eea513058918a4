/*
 * Moves one mana value between 0 and 100 by tweens and draws the gauge from it. Starting the glide
 * cancels the running tween and drains; stopping it rests, refills, fades the bar out and resets
 * it. setMana() is the one place that changes the value, so the picture follows it at every step.
 */
#include "scenes/ManaBar.hpp"

#include "level/HudParts.hpp"
#include "popups/Game.hpp"

namespace kipzo {

namespace {

constexpr float full = 100;

// The rest is 3000 ms at 0, 1000 ms at 40, 500 ms from 50 to 75 and 250 ms above that.
Millis restBeforeRefill(float mana) {
    if (mana <= 50)
        return 500ms + 50ms * (50 - mana);
    return mana <= 75 ? 500ms : 250ms;
}

} // namespace

ManaBar::ManaBar(Game& game)
    : Group(game.engine), fill_(insert(game.textures.getSprite("manabar.png"))),
      indicator_(insert(game.textures.getSprite("manabar_indicator.png"))) {
    // Index 0 puts the background behind the fill and the indicator, which the initialisers have
    // already inserted.
    insertAt(0, game.textures.getSprite("manabar_bg.png")).setPosition({1, 1});
    setPosition({game.screen.center().x, game.screen.contentHeight - 60});
    maskAsGauge(game, fill_, {12, 4});
    recoveryFullMana();
}

void ManaBar::startUsingPinwheel() {
    isRefilling_ = false;
    cancelTransitions();
    isVisible = true;
    alpha = 1;
    drain();
}

void ManaBar::stopUsingPinwheel() {
    // A second stop would otherwise cancel the refill and begin its rest again.
    if (isRefilling_)
        return;
    if (currentMana_ == full)
        return recoveryFullMana();
    cancelTransitions();
    refill();
}

void ManaBar::recoveryFullMana() {
    isRefilling_ = false;
    cancelTransitions();
    setMana(full);
    alpha = 1;
    isVisible = false;
}

// The time follows what is left, so 40 mana lasts 600 ms.
Task ManaBar::drain() {
    co_await moveTo(0, 15ms * currentMana_, 0ms);
    outOfMana.emit();
}

Task ManaBar::refill() {
    isRefilling_ = true;
    co_await moveTo(full, 25ms * (full - currentMana_), restBeforeRefill(currentMana_));
    isRefilling_ = false;
    fullMana.emit();
    co_await Effect::fade(*this, 0, 250ms, easing::inQuad);
    recoveryFullMana();
}

Transition ManaBar::moveTo(float mana, Millis time, Millis delay) {
    return tween({.time = time, .delay = delay, .easing = easing::inQuad},
                 [=, this, from = currentMana_](float share) { setMana(std::lerp(from, mana, share)); });
}

// At 75 mana, `used` is 0.25: the indicator stands a quarter of the width right of the centre at
// scale 0.775, and the mask moves left by a quarter of the width.
void ManaBar::setMana(float mana) {
    currentMana_ = mana;
    const float used = 1 - mana / full;
    indicator_.setPosition({fill_.width() * (0.5f - used), used * fill_.height() * 0.44f});
    indicator_.setScale(1 - 0.9f * used);
    fill_.mask()->x = -used * fill_.width();
}

} // namespace kipzo
