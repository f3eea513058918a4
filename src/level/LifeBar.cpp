/*
 * Draws the health gauge, life icons and star counter of a level, and turns pickups and damage
 * into changes of them. Health goes through changeLife, which clamps it, may announce a death and
 * has drawLife slide the gauge. Stars go through addCoin, which wraps the counter at a hundred and
 * then hands over to addLife or addLifeQuick. The counts change at once, while stars and hearts
 * fly in tasks that nobody here waits for, so an icon may be gone by the time its heart arrives.
 * Life count and icons must change together, with one icon fewer than lives.
 */
#include "level/LifeBar.hpp"

#include "engine/Sprite.hpp"
#include "level/HudParts.hpp"
#include "level/LevelMap.hpp"
#include "toolkit/BitmapText.hpp"

namespace kipzo {

namespace {

constexpr float coinIconScale = 0.8f;
constexpr int fullMana = 100;

int countedValueOf(int amount) {
    return amount == 3 ? 1 : amount == 10 ? 3 : amount;
}

Millis flightTimeFrom(float screenX) {
    return screenX > 500 ? 500ms : screenX < 300 ? 300ms : 400ms;
}

} // namespace

// Anything below 1 counts as no lives given: 0 becomes 4, while 9 is cut to 6. A missing value
// takes the first branch, so lives is dereferenced only when it holds a number.
LifeBar::LifeBar(LevelMap& map, std::optional<int> lives, int stars)
    : Group(map.engine()), map_(map), game_(map.game),
      numLife_(lives.value_or(-1) < 1 ? freshLives : std::min(*lives, mostLives)) {
    const DisplayObject& frame = insert(game_.textures.getSprite("lifebar1.png"));
    backFill_ = addFill("lifebar3.png");
    backFill_->alpha = 0.8f;
    frontFill_ = addFill("lifebar2.png");
    for (int life = 1; life < numLife_; ++life)
        addLifeIcon();
    // Has to be set before addCoinCounter, which shows it, and before writeRecord, which stores
    // it.
    numCoin_ = stars;
    addCoinCounter(frame);
    writeRecord();
    game_.userData.saveData();
}

DisplayObject& LifeBar::addFill(std::string_view frame) {
    DisplayObject& fill = insert(game_.textures.getSprite(frame));
    fill.setPosition({42.5f, 3.5f});
    maskAsGauge(game_, fill, {8, 8});
    return fill;
}

void LifeBar::addCoinCounter(const DisplayObject& frame) {
    Sprite& icon = insert(game_.textures.getAnimation("star1_anim"));
    icon.play();
    icon.setScale(coinIconScale);
    align(icon, {.top = frame.contentBounds().top + 6, .left = frame.contentBounds().left + 90});
    coinIcon_ = icon;

    // The font holds just the x and the digits, which is what the format in setCoin produces for
    // counts from 0 up.
    coinText_ = add<BitmapText>(makeDigitFont(game_, "x0123456789", 24));
    setCoin(numCoin_);
    coinText_->y = icon.y + 2;
    align(*coinText_, {.left = icon.contentBounds().right + 4});
}

// The number of icons already there gives the place: x is -20 for the first, 4 for the second and
// 28 for the third.
DisplayObject& LifeBar::addLifeIcon() {
    DisplayObject& icon = insert(game_.textures.getSprite("life.png"));
    icon.setPosition({-20 + 24 * static_cast<float>(tableLife_.size()), 32});
    tableLife_.emplace_back(icon);
    return icon;
}

// Fills in the record without saving it; the constructor and onDeath call saveData afterwards,
// addCoin does not.
void LifeBar::writeRecord() {
    UserData& record = game_.userData.getData();
    record.numCoin = numCoin_;
    record.numLife = numLife_;
}

// The clamp lets a caller pass more than is needed, as flyHeart does with maxLife to refill from
// any value. Death is emitted by any call that leaves the health at 0, even if it was 0 before.
void LifeBar::changeLife(int delta) {
    currentLife_ = std::clamp(currentLife_ + delta, 0, maxLife);
    if (currentLife_ == 0) {
        death.emit();
        game_.progress.analytics.sendEvent("Player die", "Run out of Hp", map_.mapKey());
    }
    drawLife(delta);
}

// On a loss the front fill jumps to the new value and the back fill follows after a pause; on a
// gain they swap roles.
void LifeBar::drawLife(int delta) {
    slide_.cancel();
    DisplayObject& leading = delta < 0 ? *frontFill_ : *backFill_;
    DisplayObject& trailing = delta < 0 ? *backFill_ : *frontFill_;
    // The slide just cancelled may have stopped halfway, so the trailing fill first snaps to the
    // value drawn last.
    trailing.mask()->x = fillOffset_;
    // The mask is shifted left by the missing share: 75 health on a fill 200 wide gives -50, and
    // full health gives 0. The cast keeps the division from being done in integers.
    fillOffset_ = (static_cast<float>(currentLife_) / maxLife - 1) * trailing.width();
    leading.mask()->x = fillOffset_;
    slide_ = trailing.transitionTo(
        {.maskX = fillOffset_, .time = 500ms, .delay = 250ms, .easing = easing::outQuad});
}

void LifeBar::setCoin(int count) {
    numCoin_ = count;
    coinText_->setText(fmt::format("x{:02}", count));
}

void LifeBar::addCoin(int amount, DisplayObject* origin) {
    // With 98 stars, an amount of 10 counts 3 and makes 101: the counter shows 1 and a life is
    // added. A negative amount cannot take the total below 0.
    const int total = std::max(numCoin_ + countedValueOf(amount), 0);
    setCoin(total % starsForALife);
    writeRecord();
    pulseCoinIcon();
    if (total < starsForALife) {
        if (origin)
            flyStar(origin);
    } else if (origin) {
        // addLife reads the star's position during the call, so it must come before the removal.
        addLife(*origin);
        origin->after(1ms, [origin] { origin->remove(); });
    } else {
        addLifeQuick();
    }
}

Task LifeBar::pulseCoinIcon() {
    // Stars may come faster than the 400 ms of a pulse. Both zooms aim at fixed scales, 1.2 and
    // then 0.8, so a pulse cut short does not make the icon grow for good.
    coinIcon_->cancelTransitions();
    co_await Effect::zoom(*coinIcon_, 1.5f * coinIconScale, 150ms, easing::outQuad);
    co_await Effect::zoom(*coinIcon_, coinIconScale, 250ms, easing::inQuad);
}

Task LifeBar::flyStar(Ref<DisplayObject> star) {
    // Taken before the wait, so the flight starts where the star was when it was collected.
    const Vec2 from = star->localToContent();
    const Vec2 to = coinIcon_->localToContent();
    co_await wait(1ms);
    // The star may have been removed during the wait.
    if (!star)
        co_return;
    star->removeBody();
    parent()->insert(*star);
    star->setPosition(from);
    // Makes the star land at the icon's resting size, whatever the pulse is doing: an icon 50 wide
    // and a star 80 wide give 50 * 0.8 / 80 = 0.5. The lower bound of 1 avoids dividing by a zero
    // width.
    const float endScale = coinIcon_->width() * coinIconScale / std::max(star->width(), 1.f);
    co_await star->transitionTo(
        {.x = to.x, .y = to.y, .scale = endScale, .time = flightTimeFrom(from.x), .easing = easing::outQuad});
    star->remove();
}

// The icon is created hidden so that it already has a place for the heart to head for; the heart's
// task reveals it.
DisplayObject& LifeBar::gainLife() {
    ++numLife_;
    DisplayObject& icon = addLifeIcon();
    icon.isVisible = false;
    return icon;
}

void LifeBar::addLife(const DisplayObject& origin) {
    game_.sounds.playSound("u26");
    const bool isGained = numLife_ < mostLives;
    // With all 6 lives held there are 5 icons, so back() has one to return.
    DisplayObject& icon = isGained ? gainLife() : *tableLife_.back();
    flyHeart(origin.localToContent(), icon.localToContent(), icon, isGained);
}

void LifeBar::addLifeQuick() {
    game_.sounds.playSound("u26");
    if (numLife_ < mostLives)
        popHeart(gainLife());
    else
        game_.userData.getMana(fullMana);
}

Group& LifeBar::addHeartHolder(Vec2 place) {
    Group& holder = parent()->add<Group>();
    holder.setPosition(place);
    holder.setScale(0.4f);
    return holder;
}

// Empties the holder first, so skeletons replace one another while the holder keeps its place and
// its flight. The heart is stepped by the level's loop and so stands still while that is stopped.
SpineObject& LifeBar::addHeart(Group& holder, std::string_view skeletonName) {
    holder.removeAllChildren();
    SpineObject& heart =
        holder.insert(game_.effects.spines.createSpineObject(std::string(skeletonName), 2.5f, true));
    map_.loop.addSpine(heart, Culling::Off);
    return heart;
}

Task LifeBar::flyHeart(Vec2 from, Vec2 to, Ref<DisplayObject> icon, bool isGained) {
    Group& holder = addHeartHolder(from);
    addHeart(holder, "heart1_spine").play(true);
    co_await wait(700ms);
    addHeart(holder, "heart2_spine").play();
    co_await holder.transitionTo({.x = to.x, .y = to.y, .time = 1500ms, .easing = easing::outQuad});
    addHeart(holder, "heart3_spine").play(true);
    co_await wait(1200ms);
    holder.remove();
    lifeAdded.emit();
    if (!isGained) {
        changeLife(maxLife);
        game_.userData.getMana(fullMana);
    } else if (icon) {
        icon->isVisible = true;
    }
}

// Unlike flyHeart, it refills the skills for a gained life too.
Task LifeBar::popHeart(Ref<DisplayObject> icon) {
    Group& holder = addHeartHolder(icon->localToContent());
    addHeart(holder, "heart3_spine").play(true);
    co_await wait(1200ms);
    holder.remove();
    lifeAdded.emit();
    if (icon)
        icon->isVisible = true;
    game_.userData.getMana(fullMana);
}

bool LifeBar::onDeath() {
    --numLife_;
    // The last life has no icon, so this must return before back() is called on an empty list. The
    // record is left as it was.
    if (numLife_ <= 0)
        return true;
    tableLife_.back()->remove();
    tableLife_.pop_back();
    writeRecord();
    game_.userData.saveData();
    return false;
}

} // namespace kipzo
