/*
 * Shows a gift over a dimmed screen and, if asked, pays out a shower of coins while it plays. The
 * constructor stacks the shade below the gift; open then drives the animation, the music and the
 * timers, and fades the whole group out.
 */
#include "entities/quests/Present.hpp"

#include "effects/SpineObject.hpp"
#include "engine/Shapes.hpp"
#include "entities/pickups/Coin.hpp"
#include "level/LevelMap.hpp"
#include "level/LifeBar.hpp"

namespace kipzo {

namespace {

// The shower takes 33 * 60 ms, about 2 s. Starting at 1.5 s, it ends near 3.5 s, within the 4 s
// that open waits; lengthening it means lengthening that wait.
constexpr int starsInAShower = 33;
constexpr Millis timeBetweenStars = 60ms;

} // namespace

Present::Present(LevelMap& map, const std::string& skeletonName) : Group(map.engine()), map_(map) {
    setPosition(engine().screen.center());
    add<Rectangle>(engine().screen.actualSize(), Color{0, 0, 0, 0.5f});
    // Nothing may be opened beneath it: the level may be over when it fades.
    touch.connect(*this, [] { return true; });
    gift_ = insert(map.game.effects.spines.createSpineObject(skeletonName));
}

Task Present::open(bool showersStars) {
    gift_->play(true);
    // The level is paused meanwhile, so the gift must step in real time.
    Connection stepping = gift_->stepInRealTime();
    map_.game.sounds.playBackgroundMusic("bgm11");
    if (showersStars)
        after(1500ms, [this] {
            every(
                timeBetweenStars, [this] { map_.lifeBar->addCoin(Coin::redAmount); }, starsInAShower);
        });

    co_await wait(4000ms);
    stepping.disconnect();
    co_await transitionTo({.alpha = 0, .time = 500ms});
}

} // namespace kipzo
