#include "level/hero/HeroCamera.hpp"

#include "level/BkgPoint.hpp"
#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

/// The share of the content's width that stays behind a moving hero.
constexpr float trailingShare = 0.4f;

/// In shares of the content's height.
struct Band {
    float top;
    float bottom;
};
constexpr Band usualBand{0.2f, 0.7f};
constexpr Band lookDownBand{-0.3f, 0.2f};

constexpr std::string_view tallStage = "DarkForest 2";

float worldTopOf(const LevelMap& map) {
    const float screens = map.mapKey() == tallStage ? 3 : 2;
    return map.bkgPoint->y - screens * map.game.screen.contentHeight;
}

} // namespace

HeroCamera::HeroCamera(LevelMap& map) : map_(map), worldTop_(worldTopOf(map)) {}

void HeroCamera::follow(const Player& hero) {
    const Vec2 moved = hero.position() - oldPosition_.value_or(hero.position());
    oldPosition_ = hero.position();

    const Vec2 location = map_.camera().getLoc() + Vec2{slideX(hero, moved.x), slideY(hero, moved.y)};
    map_.camera().setLoc({location.x, std::max(location.y, worldTop_)});
    map_.checkBkgPos();
}

float HeroCamera::slideX(const Player& hero, float dx) const {
    const Screen& screen = map_.game.screen;
    const float leftLine = trailingShare * screen.contentWidth + screen.originX / 2;
    const float rightLine = screen.contentWidth - leftLine;
    const float heroX = hero.localToContent().x;

    // At twice the hero's pace the hero drifts back across the screen, to its line.
    if (hero.vx > 0) {
        if (heroX >= leftLine + dx)
            return 2 * dx;
        return heroX < leftLine ? 0 : dx;
    }
    const bool hasWorldToTheLeft = map_.bkgPoint->localToContent().x < -dx;
    if (hero.vx < 0 && hasWorldToTheLeft)
        return heroX <= rightLine + dx ? 2 * dx : dx;
    return 0;
}

float HeroCamera::slideY(const Player& hero, float dy) const {
    const float height = map_.game.screen.contentHeight;
    const Band band = isLookingDown_ ? lookDownBand : usualBand;
    const float heroY = hero.localToContent().y;

    const bool leavesAbove = hero.vy < 0 && heroY <= band.top * height;
    const bool leavesBelow = hero.vy > 0 && heroY >= band.bottom * height;
    const bool hasWorldBelow = map_.bkgPoint->localToContent().y >= height + dy;
    return leavesAbove || (leavesBelow && hasWorldBelow) ? dy : 0;
}

void HeroCamera::followKnockBack(const Player& hero, float push) {
    const float share = hero.localToContent().x / map_.game.screen.contentWidth;
    if ((hero.vx > 0 && share < trailingShare) || (hero.vx < 0 && share > 1 - trailingShare)) {
        map_.camera().moveLoc({push, 0}, 150ms);
        map_.moveBkgPos({push, 0}, 150ms);
        // The glide has made up for the push, which the next step would follow a second time.
        oldPosition_ = hero.position();
    }
}

void HeroCamera::centerOn(const Player& hero) {
    map_.centerCameraOn(hero);
    oldPosition_.reset();
}

} // namespace kipzo
