/*
 * Builds a HUD slot in one of two forms and counts its quest items down. The constructor sets
 * either `rewardCounter_` or `counter_`, and `showCount` picks its branch by that. `receive` takes
 * an item over from the map and lowers `num` at once, while the item is still flying in.
 */
#include "level/QuestSlot.hpp"

#include "level/HudParts.hpp"
#include "level/LevelMap.hpp"
#include "toolkit/BitmapText.hpp"

namespace kipzo {

namespace {

constexpr float counterY = 38;

// With a spacing of 85, slot 2 lies 85 units left of the middle and slot 3 as far to its right.
// Numbers above 3 get x 0.
float slotX(const Screen& screen, int number, float spacing) {
    constexpr float sides[] = {0, -1, 1};
    return number <= 3 ? screen.contentWidth / 2 + sides[number - 1] * spacing : 0;
}

} // namespace

QuestSlot::QuestSlot(LevelMap& map, Form form, int number, const LevelNode& item)
    : Group(map.engine()), requestNum(static_cast<int>(item.extraDatas.requireNumber("request_num"))),
      num(requestNum), map_(map), itemBar_(insert(map.game.textures.getSprite("item_bar.png"))) {
    isVisible = false;
    setPosition({slotX(map.game.screen, number, form == Form::Counted ? 115 : 85), 55});
    if (form == Form::BossReward) {
        rewardCounter_ = add<Text>(std::to_string(num), TextStyle{.font = "King Of The Hill", .size = 20});
        rewardCounter_->y = 45;
        rewardCounter_->isVisible = false;
        return;
    }
    if (requestNum > 1)
        addPicture(item);
    counter_ = add<BitmapText>(makeDigitFont(map.game, "xy0123456789", 20));
    counter_->y = counterY;
    counter_->isVisible = requestNum != 1;
    counter_->setText(fmt::format("0y{}", requestNum));
}

void QuestSlot::addPicture(const LevelNode& item) {
    if (item.sprites.empty())
        throw Error("It has no picture for its quest slot");
    auto picture = map_.makeSpine(item.sprites.front().extraDatas.requireText("onNormal"), Culling::Off);
    picture->play();
    picture->setScale(scaleToFit(*picture, 0.6f));
    image_ = insert(std::move(picture));
}

float QuestSlot::scaleToFit(const DisplayObject& picture, float share) const {
    // By the picture's own scale too, so that the slot keeps the sizes that the level gave its items.
    return share * picture.yScale *
           std::min(itemBar_.width() / std::max(picture.width(), 1.f),
                    itemBar_.height() / std::max(picture.height(), 1.f));
}

void QuestSlot::receive(Entity& item) {
    item.removeBody();
    // Converted before the change of parent, so that the flight starts where the item was on the
    // screen.
    item.setPosition(contentToLocal(map_.localToContent(item.position())));
    insertAt(1, item);
    item.transitionTo({.x = 0, .y = 0, .scale = scaleToFit(item, 0.65f), .time = 300ms}).then([this, &item] {
        // Without a picture, the first item to land stays as one; later items vanish on landing.
        if (image_)
            item.remove();
        else
            image_ = item;
    });
    num = std::max(num - 1, 0);
    showCount();
}

void QuestSlot::showCount() {
    if (rewardCounter_) {
        rewardCounter_->setText(std::to_string(num));
    } else if (num > 0) {
        // With 3 requested and 1 still to collect, this reads "2y3".
        counter_->setText(fmt::format("{}y{}", requestNum - num, requestNum));
    } else if (std::exchange(counter_->isVisible, false)) {
        // Hiding the counter marks the tick as given, so further items add none. A slot for a
        // single item starts with its counter hidden and gets no tick.
        DisplayObject& tick = insert(map_.game.textures.getSprite("quest_tick.png"));
        tick.setPosition({8, counterY});
        map_.game.sounds.playSound("u41");
        map_.game.toolkit.effect.zoomInAppear(tick, 500ms);
    }
}

} // namespace kipzo
