#pragma once

#include "engine/Group.hpp"

namespace kipzo {

class Game;

/// The gauge that limits the pinwheel glide. It is hidden while it is full.
class ManaBar : public Group {
public:
    explicit ManaBar(Game& game);

    Signal<> outOfMana;
    Signal<> fullMana;

    /// From 0 to 100.
    float currentMana() const { return currentMana_; }

    /// Drains the bar, a full one in 1500 ms.
    void startUsingPinwheel();
    /// Refills it after a rest, which is the longer the emptier it is.
    void stopUsingPinwheel();
    void recoveryFullMana();

private:
    Task drain();
    Task refill();
    Transition moveTo(float mana, Millis time, Millis delay);
    void setMana(float mana);

    DisplayObject& fill_;
    DisplayObject& indicator_;
    float currentMana_ = 100;
    bool isRefilling_ = false;
};

} // namespace kipzo
