#pragma once

#include "level/Entity.hpp"

namespace kipzo {

class BitmapText;
class Text;

/// The place in the HUD where the quest items of one name gather. It is hidden until the scene, or a beaten
/// boss, shows it.
class QuestSlot : public Group {
public:
    enum class Form { Counted, BossReward };

    /// `number` counts the map's slots from 1; `item` is the node of the first item of this name.
    QuestSlot(LevelMap& map, Form form, int number, const LevelNode& item);

    const int requestNum;
    /// Still to collect.
    int num;

    /// Flies the item in and counts it.
    void receive(Entity& item);

private:
    void addPicture(const LevelNode& item);
    float scaleToFit(const DisplayObject& picture, float share) const;
    void showCount();

    LevelMap& map_;
    DisplayObject& itemBar_;
    Ref<BitmapText> counter_;
    Ref<Text> rewardCounter_;
    Ref<DisplayObject> image_;
};

} // namespace kipzo
