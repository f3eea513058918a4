#include "level/hero/Swallowing.hpp"

#include "level/hero/Player.hpp"

namespace kipzo {

Task beSwallowed(Player& hero, Swallowing swallowing) {
    co_await hero.wait(swallowing.from);
    // A portal, water or another captor has got it first.
    if (hero.isDisabled)
        co_return;
    hero.capture(true);
    hero.hide();
    hero.setPosition(swallowing.exit);
    co_await hero.wait(swallowing.until - swallowing.from);
    hero.capture(false, true);
    if (hero.getDam(swallowing.dam))
        co_return;
    hero.jump({.resetVy = true}, [&hero] {
        hero.show();
        hero.setBodyActive(true);
    });
}

} // namespace kipzo
